/*
 * Turns picture bytes into 32-bit RGBA surfaces, or tells from the header alone whether they would
 * be accepted. The leading bytes choose the format: JPEG first, then WebP, with PNG as the
 * fallback. decodeBytes and headerSize test in that same order, so a refusal and a decode judge
 * the same header. Each path checks the declared size against kMaxSide before a surface is
 * allocated. Nothing is kept between calls, and a file that does not open becomes empty bytes,
 * refused like an unknown format.
 */
#include "platform/image/ImageFile.h"

#include <SDL.h>
#include <png.h>
#include <turbojpeg.h>
#include <webp/decode.h>

#include <cstring>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

namespace eng {

namespace {

using Size = std::pair<std::uint32_t, std::uint32_t>;

// Reads three bytes without a length check, so callers test for at least 3 first.
bool isJpeg(const unsigned char* head) { return head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF; }

// A RIFF container whose form is WEBP.
bool isWebp(const std::vector<unsigned char>& bytes) {
  // Bytes 4 to 7 hold the RIFF length and are not compared. The size test comes first so that both
  // compares stay inside the buffer.
  return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
         std::memcmp(bytes.data() + 8, "WEBP", 4) == 0;
}

// One read of the whole file rather than a character at a time.
std::vector<unsigned char> readAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  // Opening at the end makes tellg the file's size. A file that does not open gets an empty
  // buffer, and the failed read below keeps it empty.
  std::vector<unsigned char> bytes(in ? static_cast<size_t>(in.tellg()) : 0);
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) bytes.clear();
  return bytes;
}

// The signature, then the first chunk, which must be IHDR: width and height, big-endian.
std::optional<Size> pngSize(const unsigned char* head) {
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The caller must supply 24 bytes: signature in 0-7, chunk length in 8-11, type in 12-15, width
  // in 16-19, height in 20-23.
  if (std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return std::nullopt;
  // Each byte is widened to unsigned before its shift, so a high top byte cannot overflow an int:
  // 00 00 04 00 gives 4 << 8 = 1024.
  const auto be32 = [&](int at) {
    return std::uint32_t{head[at]} << 24 | std::uint32_t{head[at + 1]} << 16 | std::uint32_t{head[at + 2]} << 8 |
           std::uint32_t{head[at + 3]};
  };
  return Size{be32(16), be32(20)};
}

std::optional<Size> jpegSize(tjhandle handle, const std::vector<unsigned char>& bytes) {
  int width = 0, height = 0, subsampling = 0, colourspace = 0;
  if (tjDecompressHeader3(handle, bytes.data(), bytes.size(), &width, &height, &subsampling, &colourspace) != 0 ||
      width <= 0 || height <= 0)
    return std::nullopt;
  return Size{static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
}

// False for a missing size as well as a zero or oversized one. Passing it also makes the later
// casts to int lossless.
bool sensible(const std::optional<Size>& s) {
  return s && s->first > 0 && s->second > 0 && s->first <= ImageFile::kMaxSide && s->second <= ImageFile::kMaxSide;
}

SDL_Surface* decodeJpeg(const std::vector<unsigned char>& bytes) {
  // One decoder reads the header, then the pixels.
  tjhandle handle = tjInitDecompress();
  if (!handle) return nullptr;
  SDL_Surface* s = nullptr;
  if (const auto size = jpegSize(handle, bytes); sensible(size))
    s = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size->first), static_cast<int>(size->second), 32,
                                       SDL_PIXELFORMAT_RGBA32);
  // A header that does not read or is too large leaves s null, which skips the decode but still
  // reaches the one tjDestroy below.
  if (s && tjDecompress2(handle, bytes.data(), bytes.size(), static_cast<unsigned char*>(s->pixels), s->w, s->pitch,
                         s->h, TJPF_RGBA, TJFLAG_ACCURATEDCT) != 0) {
    SDL_FreeSurface(s);
    s = nullptr;
  }
  tjDestroy(handle);
  return s;
}

// The size comes from the headers alone, so a file that only claims a huge one costs nothing.
SDL_Surface* decodeWebp(const std::vector<unsigned char>& bytes) {
  int width = 0, height = 0;
  if (!WebPGetInfo(bytes.data(), bytes.size(), &width, &height) ||
      !sensible(Size{static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)}))
    return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  // The decoder writes straight into the surface's rows, so it gets the surface's own pitch, which
  // may be wider than width x 4.
  if (s && !WebPDecodeRGBAInto(bytes.data(), bytes.size(), static_cast<uint8_t*>(s->pixels),
                               static_cast<size_t>(s->pitch) * s->h, s->pitch)) {
    SDL_FreeSurface(s);
    s = nullptr;
  }
  return s;
}

// Allocates whatever size the header declares, so it relies on decodeBytes having checked that
// size first.
SDL_Surface* decodePng(const std::vector<unsigned char>& bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return nullptr;
  // Asking for RGBA makes libpng convert palette, grey and 16-bit pictures to the layout of the
  // surface.
  image.format = PNG_FORMAT_RGBA;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width), static_cast<int>(image.height), 32,
                                                  SDL_PIXELFORMAT_RGBA32);
  // At 8 bits a channel the row stride counts bytes.
  if (!s || !png_image_finish_read(&image, nullptr, s->pixels, s->pitch, nullptr)) {
    // Needed when the surface could not be made, because the finish call that releases the reader
    // never ran. SDL_FreeSurface accepts null.
    png_image_free(&image);
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

// The width and height a picture's header declares, or why it has none.
std::optional<Size> headerSize(const std::vector<unsigned char>& bytes, std::string& why) {
  std::optional<Size> size;
  if (bytes.size() >= 3 && isJpeg(bytes.data())) {
    tjhandle handle = tjInitDecompress();
    if (!handle) {
      why = "no JPEG decoder";
      return std::nullopt;
    }
    size = jpegSize(handle, bytes);
    tjDestroy(handle);
    if (!size) why = "the JPEG header does not read";
  } else if (isWebp(bytes)) {
    int width = 0, height = 0;
    if (WebPGetInfo(bytes.data(), bytes.size(), &width, &height))
      size = Size{static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
    else why = "the WebP header does not read";
  } else if (bytes.size() >= 24) {
    size = pngSize(bytes.data());
  }
  // Keeps a reason given above; too few bytes or a wrong PNG signature arrive here without one.
  if (!size && why.empty()) why = "neither a WebP, a PNG nor a JPEG picture";
  return size;
}

}  // namespace

std::optional<std::string> ImageFile::refusal(const std::vector<unsigned char>& bytes) {
  std::string why;
  const std::optional<Size> size = headerSize(bytes, why);
  if (!size) return why;
  // A header can read well and still fail here: 9000x100 is reported as over 8192 a side.
  if (sensible(size)) return std::nullopt;
  return std::to_string(size->first) + "x" + std::to_string(size->second) + " pixels, over " +
         std::to_string(kMaxSide) + " a side or empty";
}

std::optional<std::pair<int, int>> ImageFile::size(const std::string& file) {
  std::string why;
  const std::optional<Size> size = headerSize(readAll(file), why);
  if (!sensible(size)) return std::nullopt;
  return std::pair<int, int>{static_cast<int>(size->first), static_cast<int>(size->second)};
}

SDL_Surface* ImageFile::decode(const std::string& file) { return decodeBytes(readAll(file)); }

SDL_Surface* ImageFile::decodeBytes(const std::vector<unsigned char>& bytes) {
  if (bytes.size() >= 3 && isJpeg(bytes.data())) return decodeJpeg(bytes);
  if (isWebp(bytes)) return decodeWebp(bytes);
  // A picture that only claims a huge size would take seconds and gigabytes before the decoder
  // gave up: read the size first.
  if (bytes.size() < 24 || !sensible(pngSize(bytes.data()))) return nullptr;
  return decodePng(bytes);
}

}  // namespace eng
