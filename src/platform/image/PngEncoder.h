#pragma once
#include <cstdint>
#include <vector>

namespace eng {

// Encodes pixels as a PNG file in memory.
class PngEncoder {
 public:
  // `rgba` holds width x height pixels, RGBA with 8 bits a channel, top row first. Returns the
  // whole file's bytes; empty, with one error in the log, when the pixels do not match the size or
  // the encoder fails.
  static std::vector<std::uint8_t> encode(const std::vector<std::uint8_t>& rgba, int width, int height);
};

}  // namespace eng
