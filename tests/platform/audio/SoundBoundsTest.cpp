#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/SoundBounds.h"

namespace {

using Bytes = std::vector<unsigned char>;

void put(Bytes& b, std::uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void put(Bytes& b, const char* text) { b.insert(b.end(), text, text + std::char_traits<char>::length(text)); }

// A WAV header of this format before `dataBytes` of samples (only as many held as `heldBytes`).
Bytes wav(std::uint32_t rate, std::uint16_t channels, std::uint16_t bits, std::uint32_t dataBytes,
          std::uint32_t heldBytes) {
  Bytes b;
  put(b, "RIFF");
  put(b, 36 + dataBytes, 4);
  put(b, "WAVEfmt ");
  put(b, 16, 4);
  put(b, bits == 4 ? 0x11 : 1, 2);  // IMA ADPCM or PCM
  put(b, channels, 2);
  put(b, rate, 4);
  put(b, rate * channels * bits / 8, 4);
  put(b, channels * bits / 8, 2);
  put(b, bits, 2);
  put(b, "data");
  put(b, dataBytes, 4);
  b.resize(b.size() + heldBytes);
  return b;
}

// An Ogg page holding the Vorbis identification header, then pages of `packets` one-byte packets.
Bytes ogg(std::uint32_t rate, int packets) {
  Bytes b;
  auto page = [&b](const Bytes& lacing, const Bytes& body) {
    put(b, "OggS");
    b.resize(b.size() + 22);  // version, flags, granule, serial, sequence, checksum
    b.push_back(static_cast<unsigned char>(lacing.size()));
    b.insert(b.end(), lacing.begin(), lacing.end());
    b.insert(b.end(), body.begin(), body.end());
  };
  Bytes ident{1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2};
  put(ident, rate, 4);
  ident.resize(28);
  ident.push_back(0xB8);  // blocks of 256 and 2048 samples
  ident.push_back(1);
  page({static_cast<unsigned char>(ident.size())}, ident);
  for (int left = packets; left > 0; left -= 255) {
    const int n = std::min(left, 255);
    page(Bytes(static_cast<size_t>(n), 1), Bytes(static_cast<size_t>(n), 0));
  }
  return b;
}

// Refused from the header alone, whatever the file really holds: a low rate, a long data chunk
// (declared: the decoder takes that much at once), compressed samples, many small packets; real
// sounds pass.
TEST(SoundBoundsTest, RefusesWhatWouldDecodePastTheBoundAndNamesWhere) {
  struct Case {
    const char* name;
    Bytes bytes;
    std::string refusal;  // empty: may be decoded
  };
  const Bytes whole = wav(44100, 2, 16, 0, 0);
  const std::vector<Case> cases = {
      {"a second of CD sound", wav(44100, 2, 16, 176400, 176400), ""},
      {"40 KB at 1 Hz", wav(1, 2, 16, 40000, 40000),
       "the format chunk: 1 Hz would decode to 1.6 GB, over the 64 MB a sound may take"},
      {"a long data chunk declared but not held", wav(8000, 1, 8, 4000000000u, 100),
       "the format chunk: 8000 Hz would decode to 82.1 GB, over the 64 MB a sound may take"},
      {"more than a bound at the output's own rate", wav(44100, 2, 16, 80u << 20, 100),
       "the format chunk: 44100 Hz would decode to 80 MB, over the 64 MB a sound may take"},
      {"ADPCM at 2 kHz", wav(2000, 1, 4, 1000000, 1000000),
       "the format chunk: 2000 Hz would decode to 168 MB, over the 64 MB a sound may take"},
      {"no sample size", wav(44100, 2, 0, 100, 100), "the format chunk gives no channels, rate or sample size"},
      {"a cut format chunk", Bytes(whole.begin(), whole.begin() + 24), "the format chunk is cut short"},
      {"a short Ogg at 44.1 kHz", ogg(44100, 300), ""},
      {"many small packets at 10 Hz", ogg(10, 2000),
       "the identification header: 10 Hz would decode to 33.7 GB, over the 64 MB a sound may take"},
      {"an Ogg without its header", Bytes{'O', 'g', 'g', 'S', 0, 0}, "no Vorbis identification header"},
      {"a picture", Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}, "neither a WAV nor an Ogg Vorbis sound"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(eng::soundRefusal(c.bytes.data(), c.bytes.size()).value_or(""), c.refusal) << c.name;
}

}  // namespace
