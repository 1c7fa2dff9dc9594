#pragma once
#include <cstdint>
#include <filesystem>

// Writes a silent 16-bit stereo WAV of `seconds`, by default at the mixer's own rate, so its decoded
// size gives the length exactly.
void writeSilentWav(const std::filesystem::path& file, float seconds, std::uint32_t rate = 44100);
