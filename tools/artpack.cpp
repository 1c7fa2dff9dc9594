// Packs one rasterised picture into the resources, as small as it can be without a visible loss:
// a picture with transparency becomes a lossy WebP with its alpha kept exact; a fully opaque one
// becomes a WebP or a JPEG, whichever is smaller at the same closeness to the raster.
//   artpack IN.png OUT_BASE DENSITY   ->  OUT_BASE.webp or OUT_BASE.jpg, and any other twin removed
// so that a picture that gains or loses transparency never leaves a stale twin behind. DENSITY is
// the set's pixels a canvas unit.
#include <png.h>
#include <turbojpeg.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Side-by-side screenshots of every scene at both densities show no difference at this quality.
constexpr float kWebpQuality = 90.f;
// The JPEG qualities tried for an opaque picture: the lowest that comes as close to the raster as
// the WebP (peak signal-to-noise) is the JPEG of the same look.
constexpr int kJpegLowest = 60, kJpegHighest = 95;

// Colour at half resolution would smear the sharp colour edges of drawn art at one pixel a canvas
// unit; in a denser set it still has a sample a canvas unit, as sharp as the 1x set's.
int chromaSampling(int density) { return density >= 2 ? TJSAMP_420 : TJSAMP_444; }

bool fail(const std::string& what) {
  std::fprintf(stderr, "artpack: %s\n", what.c_str());
  return false;
}

bool readRgba(const std::string& file, Bytes& rgba, int& width, int& height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return fail(file + ": " + image.message);
  image.format = PNG_FORMAT_RGBA;
  rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) return fail(file + ": " + image.message);
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return true;
}

bool opaque(const Bytes& rgba) {
  for (size_t i = 3; i < rgba.size(); i += 4)
    if (rgba[i] != 255) return false;
  return true;
}

Bytes encodeJpeg(const Bytes& rgba, int width, int height, int density, int quality) {
  Bytes out;
  tjhandle handle = tjInitCompress();
  if (!handle) return out;
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  if (tjCompress2(handle, rgba.data(), width, 0, height, TJPF_RGBA, &jpeg, &size, chromaSampling(density), quality,
                  TJFLAG_ACCURATEDCT) == 0)
    out.assign(jpeg, jpeg + size);
  tjFree(jpeg);
  tjDestroy(handle);
  return out;
}

int collect(const uint8_t* data, size_t size, const WebPPicture* picture) {
  auto* out = static_cast<Bytes*>(picture->custom_ptr);
  out->insert(out->end(), data, data + size);
  return 1;
}

Bytes encodeWebp(const Bytes& rgba, int width, int height) {
  Bytes out;
  WebPConfig config;
  WebPPicture picture;
  if (!WebPConfigPreset(&config, WEBP_PRESET_DRAWING, kWebpQuality) || !WebPPictureInit(&picture)) return out;
  config.method = 6;           // the slowest search packs smallest; it runs once, at build time
  config.alpha_quality = 100;  // outlines against the scene stay exactly where they were drawn
  config.use_sharp_yuv = 1;    // keeps thin coloured lines from bleeding at half-resolution colour
  picture.use_argb = 1;
  picture.width = width;
  picture.height = height;
  if (WebPPictureImportRGBA(&picture, rgba.data(), width * 4)) {
    picture.writer = collect;
    picture.custom_ptr = &out;
    if (!WebPEncode(&config, &picture)) out.clear();
  }
  WebPPictureFree(&picture);
  return out;
}

double psnr(const Bytes& a, const Bytes& b) {
  double sum = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    const double d = double(a[i]) - double(b[i]);
    sum += d * d;
  }
  const double mse = sum / double(a.size());
  return mse == 0 ? 1e9 : 10 * std::log10(255.0 * 255.0 / mse);
}

double jpegPsnr(const Bytes& jpeg, const Bytes& rgba, int width, int height) {
  Bytes back(rgba.size());
  tjhandle handle = tjInitDecompress();
  const bool ok = handle && tjDecompress2(handle, jpeg.data(), jpeg.size(), back.data(), width, 0, height, TJPF_RGBA,
                                          TJFLAG_ACCURATEDCT) == 0;
  if (handle) tjDestroy(handle);
  return ok ? psnr(back, rgba) : 0;
}

double webpPsnr(const Bytes& webp, const Bytes& rgba, int width) {
  Bytes back(rgba.size());
  const bool ok = WebPDecodeRGBAInto(webp.data(), webp.size(), back.data(), back.size(), width * 4) != nullptr;
  return ok ? psnr(back, rgba) : 0;
}

// The smallest JPEG at least as close to the raster as `psnrToMatch`; empty when none is.
Bytes sameLookJpeg(const Bytes& rgba, int width, int height, int density, double psnrToMatch) {
  Bytes best;
  for (int low = kJpegLowest, high = kJpegHighest; low <= high;) {
    const int quality = (low + high) / 2;
    Bytes jpeg = encodeJpeg(rgba, width, height, density, quality);
    if (!jpeg.empty() && jpegPsnr(jpeg, rgba, width, height) >= psnrToMatch) {
      best = std::move(jpeg);
      high = quality - 1;
    } else {
      low = quality + 1;
    }
  }
  return best;
}

bool write(const Bytes& bytes, const std::string& file) {
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
  return out ? true : fail(file + ": cannot write");
}

}  // namespace

int main(int argc, char** argv) {
  const int density = argc == 4 ? std::atoi(argv[3]) : 0;
  if (density < 1) {
    std::fprintf(stderr, "usage: artpack IN.png OUT_BASE DENSITY\n");
    return 2;
  }
  const std::string in = argv[1], base = argv[2];
  Bytes rgba;
  int width = 0, height = 0;
  if (!readRgba(in, rgba, width, height)) return 1;
  const Bytes webp = encodeWebp(rgba, width, height);
  if (webp.empty()) return fail(in + ": WebP encoding failed"), 1;
  const char* ext = ".webp";
  const Bytes* chosen = &webp;
  Bytes jpeg;
  if (opaque(rgba)) {
    jpeg = sameLookJpeg(rgba, width, height, density, webpPsnr(webp, rgba, width));
    if (!jpeg.empty() && jpeg.size() < webp.size()) ext = ".jpg", chosen = &jpeg;
  }
  for (const char* twin : {".webp", ".jpg", ".png"}) {
    std::error_code ec;
    if (std::string(twin) != ext) std::filesystem::remove(base + twin, ec);
  }
  return write(*chosen, base + ext) ? 0 : 1;
}
