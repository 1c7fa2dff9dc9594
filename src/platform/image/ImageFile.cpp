#include "platform/image/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <turbojpeg.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace eng {

namespace {

using Size = std::pair<std::uint32_t, std::uint32_t>;

bool isJpeg(const unsigned char* head) { return head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF; }

std::vector<unsigned char> readAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The signature, then the first chunk, which must be IHDR: width and height, big-endian.
std::optional<Size> pngSize(const unsigned char* head) {
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return std::nullopt;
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
  if (s && tjDecompress2(handle, bytes.data(), bytes.size(), static_cast<unsigned char*>(s->pixels), s->w, s->pitch,
                         s->h, TJPF_RGBA, TJFLAG_ACCURATEDCT) != 0) {
    SDL_FreeSurface(s);
    s = nullptr;
  }
  tjDestroy(handle);
  return s;
}

}  // namespace

std::optional<std::string> ImageFile::refusal(const std::vector<unsigned char>& bytes) {
  std::optional<Size> size;
  if (bytes.size() >= 3 && isJpeg(bytes.data())) {
    tjhandle handle = tjInitDecompress();
    if (!handle) return "no JPEG decoder";
    size = jpegSize(handle, bytes);
    tjDestroy(handle);
    if (!size) return "the JPEG header does not read";
  } else if (bytes.size() >= 24) {
    size = pngSize(bytes.data());
    if (!size) return "neither a PNG nor a JPEG picture";
  } else {
    return "neither a PNG nor a JPEG picture";
  }
  if (sensible(size)) return std::nullopt;
  return std::to_string(size->first) + "x" + std::to_string(size->second) + " pixels, over " +
         std::to_string(kMaxSide) + " a side or empty";
}

SDL_Surface* ImageFile::decode(const std::string& file) { return decodeBytes(readAll(file)); }

SDL_Surface* ImageFile::decodeBytes(const std::vector<unsigned char>& bytes) {
  if (bytes.size() >= 3 && isJpeg(bytes.data())) return decodeJpeg(bytes);
  // A picture that only claims a huge size would take seconds and gigabytes before the decoder
  // gave up: read the size first.
  if (bytes.size() < 24 || !sensible(pngSize(bytes.data()))) return nullptr;
  return IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "PNG");
}

}  // namespace eng
