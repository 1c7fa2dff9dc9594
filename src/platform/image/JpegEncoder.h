#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// Encodes pixels as a baseline JPEG file in memory.
class JpegEncoder {
 public:
  // `rgba` holds width x height pixels, RGBA with 8 bits a channel, top row first; alpha is
  // dropped. `quality` is 1..100. Returns the whole file's bytes (starting FF D8); empty, with one
  // error in the log, when the pixels do not match the size or the encoder fails.
  static std::vector<std::uint8_t> encode(const std::vector<std::uint8_t>& rgba, int width, int height, int quality);
  // The same for any thread: the error line goes to `error` instead of the log.
  static std::vector<std::uint8_t> encode(const std::vector<std::uint8_t>& rgba, int width, int height, int quality,
                                          std::string& error);
};

}  // namespace eng
