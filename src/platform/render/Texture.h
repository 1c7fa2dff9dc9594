#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace eng {

// Pixels in memory (RGBA, 8 bits a channel), uploaded to a renderer on first draw.
class Texture {
 public:
  ~Texture();
  // A PNG file, decoded; null when it is not a PNG, is damaged or is over kMaxSide pixels a side.
  static std::shared_ptr<Texture> load(const std::string& file);
  // Width and height a PNG file declares, read from its header only; none when it is no PNG.
  static std::optional<std::pair<std::uint32_t, std::uint32_t>> pngSize(const std::string& file);
  static constexpr std::uint32_t kMaxSide = 8192;
  // Takes ownership of an RGBA surface.
  static std::shared_ptr<Texture> fromSurface(SDL_Surface* surface);
  static std::shared_ptr<Texture> fromPixels(int width, int height, const std::vector<std::uint8_t>& rgba);

  int width() const { return width_; }
  int height() const { return height_; }
  SDL_Surface* surface() const { return surface_; }
  // The renderer's copy of the pixels, made on first use for that renderer.
  SDL_Texture* uploaded(SDL_Renderer* renderer);
  // Call before destroying a renderer: its textures die with it, so every copy is dropped.
  static void forgetUploads() { ++epoch_; }

 private:
  Texture() = default;
  SDL_Surface* surface_ = nullptr;
  int width_ = 0, height_ = 0;
  SDL_Renderer* uploadedFor_ = nullptr;
  SDL_Texture* uploaded_ = nullptr;
  unsigned uploadedEpoch_ = 0;
  static inline unsigned epoch_ = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

// A rectangle of a texture with its size in canvas units (pixels / pixelsPerUnit).
class Sprite {
 public:
  Sprite(TexturePtr texture, Rect pixels, float pixelsPerUnit, std::string path)
      : texture_(std::move(texture)), pixels_(pixels), ppu_(pixelsPerUnit), path_(std::move(path)) {}
  static std::shared_ptr<Sprite> Create(TexturePtr texture, Rect pixels, float pixelsPerUnit = 1.f) {
    return std::make_shared<Sprite>(std::move(texture), pixels, pixelsPerUnit, "");
  }

  const TexturePtr& texture() const { return texture_; }
  Rect pixels() const { return pixels_; }
  Vec2 nativeSize() const { return {pixels_.w / ppu_, pixels_.h / ppu_}; }
  // Resource path it was loaded from; empty for sprites made at run time.
  const std::string& path() const { return path_; }

 private:
  TexturePtr texture_;
  Rect pixels_;
  float ppu_;
  std::string path_;
};

}  // namespace eng
