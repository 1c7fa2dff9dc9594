#include <gtest/gtest.h>

#include "platform/services/ArtDensity.h"
#include "platform/services/Resources.h"
#include "support/EngineTest.h"

using namespace eng;

TEST(ArtDensityTest, TheScreensPixelHeightPicksTheSet) {
  const struct {
    int height, density;
  } cases[] = {{1, 1},
               {576, 1},
               {720, 1} /* a 720p phone, the canvas's own pixels */,
               {768, 1},
               {900, 1},
               {901, 2},
               {1080, 2} /* a 1080p phone */,
               {1440, 2},
               {2160, 2}};
  for (const auto& c : cases) EXPECT_EQ(ArtDensity::forScreen(c.height), c.density) << c.height << " pixels high";
}

class ArtDensityEngineTest : public EngineTest {};

// Headless runs and tests take 1x on their default screen; the size or an explicit choice asks otherwise.
TEST_F(ArtDensityEngineTest, TheEngineTakesTheAskedSetElseTheScreens) {
  const struct {
    int width, height, asked, density;
  } cases[] = {{1280, 720, 0, 1}, {1560, 720, 0, 1},  {1024, 768, 0, 1}, {2560, 1440, 0, 2},
               {1280, 720, 2, 2}, {2560, 1440, 1, 1}, {1280, 720, 7, 1} /* unknown: the screen's */};
  for (const auto& c : cases) {
    EngineOptions options;
    options.width = c.width;
    options.height = c.height;
    options.artDensity = c.asked;
    startEngine(options);
    EXPECT_EQ(engine->resources().artDensity(), c.density) << c.width << "x" << c.height << " asked " << c.asked;
  }
}
