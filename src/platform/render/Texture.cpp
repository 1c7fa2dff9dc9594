#include "platform/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>

namespace eng {

Texture::~Texture() {
  if (uploaded_ && uploadedEpoch_ == epoch_) SDL_DestroyTexture(uploaded_);
  if (surface_) SDL_FreeSurface(surface_);
}

std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Surface* rgba = surface;
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return nullptr;
  }
  std::shared_ptr<Texture> t(new Texture());
  t->surface_ = rgba;
  t->width_ = rgba->w;
  t->height_ = rgba->h;
  return t;
}

std::optional<std::pair<std::uint32_t, std::uint32_t>> Texture::pngSize(const std::string& file) {
  // The signature, then the first chunk, which must be IHDR: width and height, big-endian.
  unsigned char head[24] = {};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return std::nullopt;
  const auto be32 = [&](int at) {
    return std::uint32_t{head[at]} << 24 | std::uint32_t{head[at + 1]} << 16 | std::uint32_t{head[at + 2]} << 8 |
           std::uint32_t{head[at + 3]};
  };
  return std::make_pair(be32(16), be32(20));
}

std::shared_ptr<Texture> Texture::load(const std::string& file) {
  // A picture that only claims a huge size would take seconds and gigabytes before the decoder
  // gave up: read the size first.
  const auto size = pngSize(file);
  if (!size || size->first == 0 || size->second == 0 || size->first > kMaxSide || size->second > kMaxSide)
    return nullptr;
  return fromSurface(IMG_Load(file.c_str()));
}

std::shared_ptr<Texture> Texture::fromPixels(int width, int height, const std::vector<std::uint8_t>& rgba) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  for (int y = 0; y < height; ++y)
    std::memcpy(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch, rgba.data() + static_cast<size_t>(y) * width * 4,
                static_cast<size_t>(width) * 4);
  return fromSurface(s);
}

SDL_Texture* Texture::uploaded(SDL_Renderer* renderer) {
  if (uploaded_ && uploadedEpoch_ == epoch_ && uploadedFor_ == renderer) return uploaded_;
  if (uploaded_ && uploadedEpoch_ == epoch_) SDL_DestroyTexture(uploaded_);
  uploaded_ = SDL_CreateTextureFromSurface(renderer, surface_);
  uploadedFor_ = renderer;
  uploadedEpoch_ = epoch_;
  if (uploaded_) {
    SDL_SetTextureBlendMode(uploaded_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(uploaded_, SDL_ScaleModeLinear);
  }
  return uploaded_;
}

}  // namespace eng
