/*
 * Keeps a picture's pixels as an SDL surface in memory, as a renderer's texture, or, for a file,
 * as neither until they are wanted. Pixels given to a factory, decoded by read() or handed over
 * from the readAhead() thread all end up in surface_, and uploaded() copies them to the renderer.
 * When file_ is set, the surface is freed after that copy, because read() can decode the file
 * again. The window copy counts only while uploadedEpoch_ equals epoch_, so raising epoch_ disowns
 * the copies of all textures at once.
 */
#include "platform/render/Texture.h"

#include <SDL.h>

#include <chrono>
#include <cstring>
#include <future>
#include <thread>
#include <utility>

#include "platform/core/Log.h"
#include "platform/image/ImageFile.h"

namespace eng {

// The future can be emptied once, and whoever calls get() then owns the surface and has to keep or
// free it.
struct Texture::PendingRead {
  std::future<SDL_Surface*> pixels;
};

Texture::~Texture() {
  // A copy from an older epoch died with its renderer, so destroying it again would touch freed
  // memory.
  if (uploaded_ && uploadedEpoch_ == epoch_) SDL_DestroyTexture(uploaded_);
  // get() waits for the worker to finish this file; otherwise the decoded surface would have no
  // owner.
  if (pending_) SDL_FreeSurface(pending_->pixels.get());
  SDL_FreeSurface(surface_);
}

SDL_Surface* Texture::toRgba(SDL_Surface* surface) {
  // Takes the surface over in both cases, so callers go on with the result only; when the
  // conversion fails the source is freed too.
  if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  return rgba;
}

std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface) {
  SDL_Surface* rgba = toRgba(surface);
  if (!rgba) return nullptr;
  std::shared_ptr<Texture> t(new Texture());
  t->surface_ = rgba;
  t->width_ = rgba->w;
  t->height_ = rgba->h;
  return t;
}

std::shared_ptr<Texture> Texture::load(const std::string& file) { return loaded(file, ImageFile::decode(file)); }

std::shared_ptr<Texture> Texture::loaded(const std::string& file, SDL_Surface* decoded) {
  std::shared_ptr<Texture> t = fromSurface(decoded);
  // A set file_ is what lets uploaded() and letGo() drop the pixels later.
  if (t) t->file_ = file;
  return t;
}

std::shared_ptr<Texture> Texture::unread(const std::string& file, int width, int height) {
  std::shared_ptr<Texture> t(new Texture());
  t->file_ = file;
  t->width_ = width;
  t->height_ = height;
  return t;
}

bool Texture::holdsPixels() const { return surface_ || (uploaded_ && uploadedEpoch_ == epoch_); }

bool Texture::read(SDL_Surface* decoded) {
  if (pending_) {  // read ahead: taken, or dropped for the pixels given
    SDL_Surface* ahead = pending_->pixels.get();
    pending_.reset();
    if (decoded) SDL_FreeSurface(ahead);
    else decoded = ahead;
  }
  // Nothing to do also counts as success, but the surface was handed over, so it is freed here.
  if (holdsPixels() || file_.empty()) {
    SDL_FreeSurface(decoded);
    return true;
  }
  if (unreadable_) {
    SDL_FreeSurface(decoded);
    return false;
  }
  SDL_Surface* pixels = toRgba(decoded ? decoded : ImageFile::decode(file_));
  // The header promised this size; pixels of another size would draw the wrong part.
  if (pixels && (pixels->w != width_ || pixels->h != height_)) {
    SDL_FreeSurface(pixels);
    pixels = nullptr;
  }
  if (!pixels) {
    unreadable_ = true;
    Log::error("damaged picture " + file_ + ": it cannot be decoded");
    return false;
  }
  surface_ = pixels;  // whole before it is seen: a capture's worker may be drawing this texture's quads
  return true;
}

void Texture::readAhead(const std::vector<Texture*>& pictures) {
#ifndef __EMSCRIPTEN__  // a page without shared memory has no threads
  std::vector<std::pair<std::string, std::promise<SDL_Surface*>>> work;
  for (Texture* t : pictures) {
    // Setting pending_ below also makes a picture listed twice queue only once.
    if (!t || t->pending_ || t->unreadable_ || t->file_.empty() || t->holdsPixels()) continue;
    t->pending_ = std::make_unique<PendingRead>();
    // The worker gets a copy of the path and the promise, not the Texture, so it touches no member
    // of it.
    t->pending_->pixels = work.emplace_back(t->file_, std::promise<SDL_Surface*>()).second.get_future();
  }
  if (work.empty()) return;
  // One thread for them all: a thread a picture would cost the frame that opens the panel.
  std::thread([work = std::move(work)]() mutable {
    for (auto& [file, pixels] : work) pixels.set_value(ImageFile::decode(file));
  }).detach();
#endif
}

bool Texture::readIfReady() {
  // A wait of zero seconds only polls, so read() runs just when its get() returns at once.
  if (pending_ && pending_->pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready) read();
  return holdsPixels();
}

// Widened before multiplying, so the product is not computed in int; 1280 x 720 gives 3686400.
size_t Texture::heldBytes() const { return surface_ ? static_cast<size_t>(width_) * height_ * 4 : 0; }

std::shared_ptr<Texture> Texture::fromPixels(int width, int height, const std::vector<std::uint8_t>& rgba) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  // Copied row by row because SDL may pad rows, making pitch larger than width * 4; `rgba` has to
  // hold width * height * 4 bytes.
  for (int y = 0; y < height; ++y)
    std::memcpy(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch, rgba.data() + static_cast<size_t>(y) * width * 4,
                static_cast<size_t>(width) * 4);
  return fromSurface(s);
}

std::shared_ptr<Texture> Texture::sharing(int width, int height, std::shared_ptr<std::vector<std::uint8_t>> rgba) {
  // The size has to match exactly: 2 x 2 pixels need 16 bytes.
  if (!rgba || width <= 0 || height <= 0 || rgba->size() != static_cast<size_t>(width) * height * 4) return nullptr;
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(rgba->data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  std::shared_ptr<Texture> t = fromSurface(s);
  // The surface points into these bytes; the destructor's body frees it before this member lets go
  // of them.
  if (t) t->shared_ = std::move(rgba);
  return t;
}

bool Texture::letGo() {
  if (pending_) {
    SDL_FreeSurface(pending_->pixels.get());
    pending_.reset();
  }
  // A read ahead dropped above does not count as held pixels.
  if (file_.empty() || (!surface_ && !uploaded_)) return false;
  if (uploaded_ && uploadedEpoch_ == epoch_) SDL_DestroyTexture(uploaded_);
  uploaded_ = nullptr;
  uploadedFor_ = nullptr;
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = nullptr;
  return true;
}

SDL_Texture* Texture::uploaded(SDL_Renderer* renderer) {
  if (uploaded_ && uploadedEpoch_ == epoch_ && uploadedFor_ == renderer) return uploaded_;
  if (uploaded_ && uploadedEpoch_ == epoch_) SDL_DestroyTexture(uploaded_);
  // Cleared before read(), whose holdsPixels() check would otherwise find the old copy and decode
  // nothing.
  uploaded_ = nullptr;
  if (!surface_) read();
  // If the upload fails, the surface stays and the next call tries again.
  uploaded_ = surface_ ? SDL_CreateTextureFromSurface(renderer, surface_) : nullptr;
  uploadedFor_ = renderer;
  uploadedEpoch_ = epoch_;
  if (uploaded_) {
    SDL_SetTextureBlendMode(uploaded_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(uploaded_, SDL_ScaleModeLinear);
    if (!file_.empty()) {
      SDL_FreeSurface(surface_);
      surface_ = nullptr;
    }
  }
  return uploaded_;
}

}  // namespace eng
