/*
 * Carries RGBA pixels from memory into textures and sprites, and back out again.
 */
#include "platform/image/PixelSprite.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "platform/core/Log.h"

namespace eng {

TexturePtr PixelSprite::texture(const std::vector<std::uint8_t>& rgba, int width, int height) {
  // The sign tests come first, since a negative side cast to size_t would become a huge number.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
    Log::error("PixelSprite: " + std::to_string(rgba.size()) + " bytes are not " + std::to_string(width) + "x" +
               std::to_string(height) + " RGBA pixels");
    return nullptr;
  }
  return Texture::fromPixels(width, height, rgba);
}

std::shared_ptr<Sprite> PixelSprite::whole(const TexturePtr& texture) {
  // Passing null through lets the result of texture() be handed straight in.
  if (!texture) return nullptr;
  return Sprite::Create(texture,
                        Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())});
}

std::vector<std::uint8_t> PixelSprite::pixels(const Texture& texture) {
  // Starts as zeros, so a texture without a surface gives a full-sized buffer of transparent
  // black.
  std::vector<std::uint8_t> out(static_cast<size_t>(texture.width()) * texture.height() * 4);
  const SDL_Surface* s = texture.surface();
  if (!s) return out;
  // Copied row by row because a surface's pitch may exceed width * 4: at width 3 and pitch 16, 12
  // bytes are taken and 4 skipped.
  for (int y = 0; y < texture.height(); ++y)
    std::memcpy(out.data() + static_cast<size_t>(y) * texture.width() * 4,
                static_cast<const std::uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                static_cast<size_t>(texture.width()) * 4);
  return out;
}

}  // namespace eng
