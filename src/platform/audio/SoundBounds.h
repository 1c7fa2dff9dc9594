#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace eng {

// The mixer's output: samples a second and bytes a frame (all channels); the game opens 44.1 kHz,
// 16-bit stereo.
struct SoundOutput {
  int rate = 44100;
  int frameBytes = 4;
};

// The most bytes one sound may decode to for the mixer.
constexpr std::uint64_t kMostSoundBytes = std::uint64_t{64} << 20;

// Why a sound file's bytes may not be decoded for `out`: neither a WAV nor an Ogg Vorbis file, a
// header that does not read, or more than kMostSoundBytes once decoded (worked out from the
// header, before any decoding). The reason names the place in the file; none when it may be decoded.
std::optional<std::string> soundRefusal(const unsigned char* data, std::size_t size, SoundOutput out = {});

}  // namespace eng
