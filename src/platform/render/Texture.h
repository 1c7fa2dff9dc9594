#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace eng {

// Pixels in memory (RGBA, 8 bits a channel), uploaded to a renderer on first draw. A picture
// loaded from a file keeps one copy only: once a window's renderer holds it, the memory copy goes
// (read again from the file should another renderer need it).
class Texture {
 public:
  ~Texture();
  // A picture file (ImageFile), decoded; null when it is none of its formats, is damaged or is over
  // ImageFile::kMaxSide pixels a side.
  static std::shared_ptr<Texture> load(const std::string& file);
  // The same, with the file's pixels already decoded (ImageFile::decode; taken over, may be null).
  static std::shared_ptr<Texture> loaded(const std::string& file, SDL_Surface* decoded);
  // A picture file of the given size in pixels not decoded yet: its pixels are read when it is
  // first drawn or asked to read().
  static std::shared_ptr<Texture> unread(const std::string& file, int width, int height);
  // Takes ownership of an RGBA surface.
  static std::shared_ptr<Texture> fromSurface(SDL_Surface* surface);
  static std::shared_ptr<Texture> fromPixels(int width, int height, const std::vector<std::uint8_t>& rgba);
  // Over pixels held elsewhere (width x height x 4, RGBA, top row first), without a copy: the
  // texture keeps them alive, and whoever else holds them may read them on any thread.
  static std::shared_ptr<Texture> sharing(int width, int height, std::shared_ptr<std::vector<std::uint8_t>> rgba);

  int width() const { return width_; }
  int height() const { return height_; }
  // The pixels in memory; null once a window holds those of a picture loaded from a file.
  // A capture's worker may read it while this thread reads the picture in: see read().
  SDL_Surface* surface() const { return surface_.load(std::memory_order_acquire); }
  // The file a loaded picture's pixels can be read again from; empty for pixels made in memory.
  const std::string& file() const { return file_; }
  // Bytes of pixels held in memory (4 a pixel), 0 once let go.
  size_t heldBytes() const;
  // The window renderer's copy of the pixels, made on first use for that renderer; it lasts, so
  // a file's pixels go once it is made.
  SDL_Texture* uploaded(SDL_Renderer* renderer);
  // Pixels in memory or in a window: none when unread or let go.
  bool holdsPixels() const;
  // Holds the file's pixels, `decoded` (taken over, may be null) or else decoded here, unless it
  // holds them already. False when the file cannot be decoded: that is logged once, and not tried again.
  bool read(SDL_Surface* decoded = nullptr);
  // Starts decoding the pictures' files, one after another on a thread of their own, for a panel
  // about to open; read() takes each one's pixels, waiting if need be. Pictures that hold pixels or
  // have no file are left out; where there are no threads, each is read when drawn.
  static void readAhead(const std::vector<Texture*>& pictures);
  // Takes what readAhead() decoded if it is done, without waiting; true when it holds pixels now.
  bool readIfReady();
  // Frees the pixels of a picture loaded from a file, in memory and in the window alike; they are
  // read from the file again when next drawn. True when it held any; pixels made in memory stay.
  bool letGo();
  // Call before destroying a renderer: its textures die with it, so every copy is dropped.
  static void forgetUploads() { ++epoch_; }

 private:
  Texture() = default;
  // The surface in RGBA32, freeing it when converted; null for null.
  static SDL_Surface* toRgba(SDL_Surface* surface);
  struct PendingRead;
  std::atomic<SDL_Surface*> surface_ = nullptr;
  std::unique_ptr<PendingRead> pending_;               // a readAhead() still to be taken
  std::shared_ptr<std::vector<std::uint8_t>> shared_;  // the surface's pixels, when held elsewhere too
  std::string file_;  // where a loaded picture's pixels can be read again; empty for pixels made here
  int width_ = 0, height_ = 0;
  bool unreadable_ = false;  // its file failed to decode once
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
