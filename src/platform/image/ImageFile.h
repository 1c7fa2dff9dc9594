#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct SDL_Surface;

namespace eng {

// Picture files as the resources hold them: WebP (pictures with transparency, and opaque ones where
// it is smaller), JPEG (the other opaque backgrounds) and PNG (a grown-up's own art, older builds).
class ImageFile {
 public:
  static constexpr std::uint32_t kMaxSide = 8192;
  // The file decoded into a new surface (the caller frees it); null when it is none of
  // these, is damaged or is over kMaxSide pixels a side.
  static SDL_Surface* decode(const std::string& file);
  // The same from the file's bytes.
  static SDL_Surface* decodeBytes(const std::vector<unsigned char>& bytes);
  // Why decode would refuse these bytes before decoding (neither format, a header that does not
  // read, over kMaxSide pixels a side); none when it would try.
  static std::optional<std::string> refusal(const std::vector<unsigned char>& bytes);
  // The file's width and height in pixels from its header alone; none when decode would refuse it.
  static std::optional<std::pair<int, int>> size(const std::string& file);
};

}  // namespace eng
