#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/Texture.h"

namespace eng {

// Textures and sprites made at run time from pixels in memory.
class PixelSprite {
 public:
  // A texture of width x height RGBA pixels (top row first); null, with one error in the log,
  // when the pixels do not match the size.
  static TexturePtr texture(const std::vector<std::uint8_t>& rgba, int width, int height);
  // A sprite over the whole texture, 1 pixel to 1 canvas unit, pivot at its centre; null for none.
  static std::shared_ptr<Sprite> whole(const TexturePtr& texture);
  // The pixels of a texture made by texture() above, RGBA, top row first.
  static std::vector<std::uint8_t> pixels(const Texture& texture);
};

}  // namespace eng
