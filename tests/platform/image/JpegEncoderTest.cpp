/*
 * Encodes small pixel buffers as JPEG and checks the result with turbojpeg's own decoder, so size
 * and colours are judged independently of the encoder class. Input whose byte count or dimensions
 * do not fit must give an empty result and one logged error.
 */
#include <turbojpeg.h>

#include <cstdlib>

#include "platform/image/JpegEncoder.h"
#include "support/EngineTest.h"

using namespace eng;

class JpegEncoderTest : public EngineTest {};

TEST_F(JpegEncoderTest, EncodesAFileThatDecodesToThePixelsAtQuality100) {
  const int w = 24, h = 16;
  std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
      // The largest values are 23 * 10 = 230 and 15 * 15 = 225, so the gradients never wrap; a
      // sharp jump would add compression error.
      p[0] = static_cast<std::uint8_t>(x * 10);
      p[1] = static_cast<std::uint8_t>(y * 15);
      p[2] = 128;
      p[3] = 255;
    }
  const std::vector<std::uint8_t> jpeg = JpegEncoder::encode(rgba, w, h, 100);
  ASSERT_GE(jpeg.size(), 4u);
  // A JPEG stream starts with the marker FF D8 and ends with FF D9.
  EXPECT_EQ(jpeg[0], 0xFF);
  EXPECT_EQ(jpeg[1], 0xD8);
  EXPECT_EQ(jpeg[jpeg.size() - 2], 0xFF);
  EXPECT_EQ(jpeg[jpeg.size() - 1], 0xD9);

  tjhandle d = tjInitDecompress();
  int dw = 0, dh = 0, sub = 0, space = 0;
  ASSERT_EQ(tjDecompressHeader3(d, jpeg.data(), jpeg.size(), &dw, &dh, &sub, &space), 0);
  EXPECT_EQ(dw, w);
  EXPECT_EQ(dh, h);
  std::vector<std::uint8_t> back(static_cast<size_t>(w) * h * 4);
  ASSERT_EQ(tjDecompress2(d, jpeg.data(), jpeg.size(), back.data(), w, 0, h, TJPF_RGBA, 0), 0);
  tjDestroy(d);
  int worst = 0;
  // JPEG is lossy, so a small difference is allowed, and alpha is skipped because the format does
  // not store it.
  for (size_t i = 0; i < back.size(); ++i)
    if (i % 4 != 3) worst = std::max(worst, std::abs(int(back[i]) - int(rgba[i])));
  EXPECT_LE(worst, 6);
}

TEST_F(JpegEncoderTest, PixelsThatDoNotMatchTheSizeGiveNothingAndOneError) {
  const struct {
    size_t bytes;
    // One byte too few, an empty image, and two negative sides whose product 4 * 4 = 16 matches
    // the byte count, so the signs must be checked too.
    int w, h;
  } cases[] = {{4 * 4 * 4 - 1, 4, 4}, {0, 0, 0}, {16, -2, -2}};
  for (const auto& c : cases) {
    logLines.clear();
    EXPECT_TRUE(JpegEncoder::encode(std::vector<std::uint8_t>(c.bytes), c.w, c.h, 100).empty());
    EXPECT_EQ(logged(Log::Level::Error).size(), 1u);
  }
}
