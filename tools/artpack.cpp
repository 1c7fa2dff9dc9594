// Packs one rasterised picture into the resources: a fully opaque picture becomes a JPEG (it decodes
// two to five times faster than the PNG), any other stays the PNG it was.
//   artpack IN.png OUT_BASE DENSITY   ->  OUT_BASE.jpg or OUT_BASE.png, and the other one removed
// so that a picture that gains or loses transparency never leaves a stale twin behind. DENSITY is
// the set's pixels a canvas unit.
#include <png.h>
#include <turbojpeg.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// High enough that flat colours and outlines show no ringing at the screen's own size.
constexpr int kJpegQuality = 88;

// Colour at half resolution would smear the sharp colour edges of drawn art at one pixel a canvas
// unit; in a denser set it still has a sample a canvas unit, as sharp as the 1x set's.
int chromaSampling(int density) { return density >= 2 ? TJSAMP_420 : TJSAMP_444; }

bool fail(const std::string& what) {
  std::fprintf(stderr, "artpack: %s\n", what.c_str());
  return false;
}

bool readRgba(const std::string& file, std::vector<unsigned char>& rgba, int& width, int& height) {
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

bool opaque(const std::vector<unsigned char>& rgba) {
  for (size_t i = 3; i < rgba.size(); i += 4)
    if (rgba[i] != 255) return false;
  return true;
}

bool writeJpeg(const std::vector<unsigned char>& rgba, int width, int height, int density, const std::string& file) {
  tjhandle handle = tjInitCompress();
  if (!handle) return fail(tjGetErrorStr());
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  const bool ok = tjCompress2(handle, rgba.data(), width, 0, height, TJPF_RGBA, &jpeg, &size, chromaSampling(density),
                              kJpegQuality, TJFLAG_ACCURATEDCT) == 0;
  if (!ok) fail(file + ": " + tjGetErrorStr2(handle));
  else std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(jpeg), static_cast<long>(size));
  tjFree(jpeg);
  tjDestroy(handle);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const int density = argc == 4 ? std::atoi(argv[3]) : 0;
  if (density < 1) {
    std::fprintf(stderr, "usage: artpack IN.png OUT_BASE DENSITY\n");
    return 2;
  }
  const std::string in = argv[1], base = argv[2];
  std::vector<unsigned char> rgba;
  int width = 0, height = 0;
  if (!readRgba(in, rgba, width, height)) return 1;
  const bool jpeg = opaque(rgba);
  const std::string out = base + (jpeg ? ".jpg" : ".png"), other = base + (jpeg ? ".png" : ".jpg");
  std::error_code ec;
  std::filesystem::remove(other, ec);
  if (jpeg) return writeJpeg(rgba, width, height, density, out) ? 0 : 1;
  std::filesystem::copy_file(in, out, std::filesystem::copy_options::overwrite_existing, ec);
  return ec ? (fail(out + ": " + ec.message()), 1) : 0;
}
