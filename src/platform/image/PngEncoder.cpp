/*
 * Turns raw RGBA pixels into a PNG in memory by giving SDL_image a custom SDL stream whose write
 * callback appends to a byte vector. The encode call checks the size, wraps the pixels in a
 * surface and opens the stream on its own local vector, so the stream must be closed before that
 * vector is returned.
 */
#include "platform/image/PngEncoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "platform/core/Log.h"

namespace eng {

namespace {
// An SDL stream that appends what is written to the byte list in its data1; it can only be written.
size_t append(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(stream->hidden.unknown.data1);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size * count);
  // SDL counts whole items, not bytes; returning the full count reports a complete write.
  return count;
}

SDL_RWops* appendingTo(std::vector<std::uint8_t>& out) {
  SDL_RWops* stream = SDL_AllocRW();
  if (!stream) return nullptr;
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->size = [](SDL_RWops*) -> Sint64 { return -1; };
  stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  stream->write = append;
  stream->close = [](SDL_RWops* s) {
    SDL_FreeRW(s);
    return 0;
  };
  stream->hidden.unknown.data1 = &out;
  return stream;
}
}  // namespace

std::vector<std::uint8_t> PngEncoder::encode(const std::vector<std::uint8_t>& rgba, int width, int height) {
  // Widening width first makes the product a size_t, so large sizes do not overflow int. A 2x3
  // image needs 24 bytes.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
    Log::error("PngEncoder: " + std::to_string(rgba.size()) + " bytes are not " + std::to_string(width) + "x" +
               std::to_string(height) + " RGBA pixels");
    return {};
  }
  // The surface only borrows the pixels, and the encoder only reads them.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_RGBA32);
  std::vector<std::uint8_t> png;
  SDL_RWops* stream = surface ? appendingTo(png) : nullptr;
  // The final 1 makes the encoder close the stream, which frees it through the close callback.
  const bool encoded = stream && IMG_SavePNG_RW(surface, stream, 1) == 0;
  SDL_FreeSurface(surface);
  if (encoded) return png;
  Log::error(std::string("PngEncoder: ") + SDL_GetError());
  return {};
}

}  // namespace eng
