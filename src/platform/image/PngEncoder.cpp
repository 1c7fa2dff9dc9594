/*
 * Checks the pixel buffer against its stated size, then has libpng's simplified API write it to
 * memory in two passes.
 */
#include "platform/image/PngEncoder.h"

#include <png.h>

#include <string>

#include "platform/core/Log.h"

namespace eng {

std::vector<std::uint8_t> PngEncoder::encode(const std::vector<std::uint8_t>& rgba, int width, int height) {
  // Widened before multiplying so that large sizes do not overflow an int; 2x2 pixels need exactly
  // 16 bytes.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
    Log::error("PngEncoder: " + std::to_string(rgba.size()) + " bytes are not " + std::to_string(width) + "x" +
               std::to_string(height) + " RGBA pixels");
    return {};
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  // The first call only measures; the second writes into a buffer of that size.
  png_alloc_size_t size = 0;
  std::vector<std::uint8_t> png;
  if (png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) {
    png.resize(size);
    if (png_image_write_to_memory(&image, png.data(), &size, 0, rgba.data(), 0, nullptr)) {
      // Trims the buffer to the byte count the second call reported.
      png.resize(size);
      return png;
    }
  }
  Log::error(std::string("PngEncoder: ") + image.message);
  png_image_free(&image);
  return {};
}

}  // namespace eng
