#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/image/PixelSprite.h"
#include "platform/object/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "support/EngineTest.h"

using namespace eng;

class RendererTest : public EngineTest {};

// A picture of the 2x set's size (1400 x 770 pixels, 700 x 385 canvas units) turned by a few
// degrees on a 2560 x 1440 screen: the software renderer that screenshots use once drew such big
// turned triangles scrambled, or read outside memory.
TEST_F(RendererTest, ABigTurnedPictureComesOutWholeInAScreenshot) {
  EngineOptions options;
  options.width = 2560;
  options.height = 1440;
  startEngine(options);
  GameObject* canvas = makeCanvas();
  GameObject* big = makeUi("Big", canvas, {0, 0}, {700, 385});
  std::vector<std::uint8_t> red(1400 * 770 * 4, 0);
  for (size_t i = 0; i < red.size(); i += 4) red[i] = red[i + 3] = 255;
  big->AddComponent<Image>()->setSprite(Sprite::Create(PixelSprite::texture(red, 1400, 770), {0, 0, 1400, 770}, 2));
  big->transform().setLocalRotation(12);
  step();

  std::vector<std::uint8_t> rgba;
  int w = 0, h = 0;
  ASSERT_TRUE(engine->renderer().readPixels(rgba, w, h));
  // Points of a disc that lies inside the picture however it is turned: 2 pixels a canvas unit.
  int wrong = 0, points = 0;
  for (float r = 0; r <= 180; r += 20)
    for (float a = 0; a < 6.2832f; a += 0.2f) {
      const int x = static_cast<int>(1280 + 2 * r * std::cos(a)), y = static_cast<int>(720 + 2 * r * std::sin(a));
      const std::uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
      ++points;
      if (p[0] != 255 || p[1] != 0 || p[2] != 0) ++wrong;
    }
  EXPECT_EQ(wrong, 0) << "of " << points << " points inside the picture";
}
