/*
 * Compresses RGBA pixels to JPEG bytes with TurboJPEG. The overload with an error string does the
 * work, and the other calls it and logs the error, if there is one.
 */
#include "platform/image/JpegEncoder.h"

#include <turbojpeg.h>

#include <string>

#include "platform/core/Log.h"

namespace eng {

std::vector<std::uint8_t> JpegEncoder::encode(const std::vector<std::uint8_t>& rgba, int width, int height,
                                              int quality) {
  std::string error;
  std::vector<std::uint8_t> out = encode(rgba, width, height, quality, error);
  if (!error.empty()) Log::error(error);
  return out;
}

// `error` is written only on failure, so it must be empty on entry if the caller reads it as the
// sign of failure.
std::vector<std::uint8_t> JpegEncoder::encode(const std::vector<std::uint8_t>& rgba, int width, int height, int quality,
                                              std::string& error) {
  // The cast makes the product a size_t: 30000 x 30000 x 4 would overflow an int.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
    error = "JpegEncoder: " + std::to_string(rgba.size()) + " bytes are not " + std::to_string(width) + "x" +
            std::to_string(height) + " RGBA pixels";
    return {};
  }
  tjhandle handle = tjInitCompress();
  if (!handle) {
    error = std::string("JpegEncoder: ") + tjGetErrorStr();
    return {};
  }
  // Starting from null lets TurboJPEG allocate the buffer, which is why tjFree releases it.
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  // 4:4:4 keeps the full colour detail that a quality of 100 asks for.
  const int rc = tjCompress2(handle, rgba.data(), width, 0, height, TJPF_RGBA, &jpeg, &size, TJSAMP_444, quality,
                             TJFLAG_ACCURATEDCT);
  std::vector<std::uint8_t> out;
  // The bytes and the error text are copied out before their buffer and handle are released.
  if (rc == 0) out.assign(jpeg, jpeg + size);
  else error = std::string("JpegEncoder: ") + tjGetErrorStr2(handle);
  tjFree(jpeg);
  tjDestroy(handle);
  return out;
}

}  // namespace eng
