/*
 * Writes a WAV header field by field, then zero samples.
 */
#include "support/SilentWav.h"

#include <fstream>
#include <vector>

void writeSilentWav(const std::filesystem::path& file, float seconds, std::uint32_t rate) {
  // A frame is two 16-bit samples, 4 bytes: 0.5 s at 44100 gives 22050 frames and 88200 bytes.
  const std::uint32_t frames = static_cast<std::uint32_t>(seconds * rate), bytes = frames * 4;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The size excludes the 8 bytes up to here, leaving 36 of header.
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(2);
  u32(rate);
  u32(rate * 4);
  u16(4);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  const std::vector<char> silence(bytes, 0);
  out.write(silence.data(), bytes);
}
