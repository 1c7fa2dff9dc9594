#include "platform/audio/SoundBounds.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace eng {

namespace {

std::uint64_t le(const unsigned char* p, int bytes) {
  std::uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

std::string megabytes(double bytes) {
  char text[32];
  const double mb = bytes / (1 << 20);
  if (mb >= 1024) std::snprintf(text, sizeof text, "%.1f GB", mb / 1024);
  else std::snprintf(text, sizeof text, "%.0f MB", mb);
  return text;
}

// The refusal when `frames` at `rate` exceed the bound once resampled for the output, or when the
// `raw` bytes the decoder takes in at once do.
std::optional<std::string> overBound(const char* place, double frames, std::uint64_t rate, SoundOutput out,
                                     double raw = 0) {
  const double bytes = std::max(raw, frames * out.rate / static_cast<double>(rate) * out.frameBytes);
  if (bytes <= static_cast<double>(kMostSoundBytes)) return std::nullopt;
  return std::string(place) + ": " + std::to_string(rate) + " Hz would decode to " + megabytes(bytes) + ", over the " +
         megabytes(static_cast<double>(kMostSoundBytes)) + " a sound may take";
}

// A RIFF WAVE file: the format chunk's channels, rate and sample size, and the data chunk's length
// as declared (the decoder takes that much memory before it finds the file shorter). Compressed
// samples (ADPCM: 4 bits) decode to more bytes than they take, so the count is of samples.
std::optional<std::string> wavRefusal(const unsigned char* data, std::size_t size, SoundOutput out) {
  std::uint64_t channels = 0, rate = 0, bits = 0;
  bool format = false;
  for (std::size_t at = 12; at + 8 <= size;) {
    const std::uint64_t length = le(data + at + 4, 4);
    const std::size_t body = at + 8;
    const std::uint64_t held = std::min<std::uint64_t>(length, size - body);
    if (std::memcmp(data + at, "fmt ", 4) == 0) {
      if (held < 16 || held < length) return "the format chunk is cut short";
      channels = le(data + body + 2, 2);
      rate = le(data + body + 4, 4);
      bits = le(data + body + 14, 2);
      format = true;
    } else if (std::memcmp(data + at, "data", 4) == 0) {
      if (!format) return "the data chunk comes before the format chunk";
      if (channels == 0 || rate == 0 || bits == 0) return "the format chunk gives no channels, rate or sample size";
      const double declared = static_cast<double>(length);
      return overBound("the format chunk", declared * 8 / static_cast<double>(bits * channels), rate, out, declared);
    }
    at = body + static_cast<std::size_t>(held) + (held & 1);
  }
  return format ? "no data chunk" : "no format chunk";
}

// An Ogg Vorbis file: the identification header's channels, rate and long block size, and the
// packets the pages hold. A packet decodes to at most half a long block a channel.
std::optional<std::string> oggRefusal(const unsigned char* data, std::size_t size, SoundOutput out) {
  static const unsigned char kIdent[] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
  const unsigned char* ident = std::search(data, data + size, std::begin(kIdent), std::end(kIdent));
  if (data + size - ident < 30) return "no Vorbis identification header";
  const std::uint64_t rate = le(ident + 12, 4);
  const int longBlock = ident[28] >> 4;
  if (rate == 0 || longBlock < 6 || longBlock > 13) return "the identification header gives no rate or block size";
  // Every page's packets, also of what only looks like a page: an upper bound either way.
  std::uint64_t packets = 0;
  for (std::size_t at = 0; at + 27 <= size; ++at) {
    if (std::memcmp(data + at, "OggS", 4) != 0) continue;
    const std::size_t segments = data[at + 26];
    for (std::size_t i = 0; i < segments && at + 27 + i < size; ++i) packets += data[at + 27 + i] < 255;
  }
  return overBound("the identification header", static_cast<double>(packets) * (1 << (longBlock - 1)), rate, out);
}

}  // namespace

std::optional<std::string> soundRefusal(const unsigned char* data, std::size_t size, SoundOutput out) {
  if (size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WAVE", 4) == 0)
    return wavRefusal(data, size, out);
  if (size >= 4 && std::memcmp(data, "OggS", 4) == 0) return oggRefusal(data, size, out);
  return "neither a WAV nor an Ogg Vorbis sound";
}

}  // namespace eng
