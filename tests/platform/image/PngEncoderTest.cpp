/*
 * Encodes pixel buffers as PNG and loads them again with SDL_image. PNG is lossless, so the pixels
 * must match byte for byte, alpha included. Mismatched sizes must give an empty result and one
 * error.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/image/PngEncoder.h"
#include "support/EngineTest.h"

using namespace eng;

class PngEncoderTest : public EngineTest {};

TEST_F(PngEncoderTest, EncodesAFileThatDecodesToTheSamePixels) {
  const int w = 24, h = 16;
  std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * h * 4);
  for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(i * 7);
  const std::vector<std::uint8_t> png = PngEncoder::encode(rgba, w, h);
  ASSERT_GE(png.size(), 8u);
  EXPECT_EQ(std::memcmp(png.data(), "\x89PNG\r\n\x1a\n", 8), 0);

  // The final 1 makes the loader close the memory stream itself; the stream only refers to the png
  // vector, which must stay alive until then.
  SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
  ASSERT_TRUE(loaded);
  SDL_Surface* back = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->w, w);
  EXPECT_EQ(back->h, h);
  // Rows are compared one at a time because a surface's pitch may exceed the width * 4 bytes of
  // the packed buffer.
  for (int y = 0; y < h; ++y)
    EXPECT_EQ(std::memcmp(static_cast<std::uint8_t*>(back->pixels) + y * back->pitch,
                          &rgba[static_cast<size_t>(y) * w * 4], static_cast<size_t>(w) * 4),
              0)
        << "row " << y;
  SDL_FreeSurface(back);
}

TEST_F(PngEncoderTest, PixelsThatDoNotMatchTheSizeGiveNothingAndOneError) {
  const struct {
    size_t bytes;
    // In the last case -2 * -2 * 4 equals the 16 bytes given, so a check of the product alone
    // would accept it.
    int w, h;
  } cases[] = {{4 * 4 * 4 - 1, 4, 4}, {0, 0, 0}, {16, -2, -2}};
  for (const auto& c : cases) {
    logLines.clear();
    EXPECT_TRUE(PngEncoder::encode(std::vector<std::uint8_t>(c.bytes), c.w, c.h).empty());
    EXPECT_EQ(logged(Log::Level::Error).size(), 1u);
  }
}
