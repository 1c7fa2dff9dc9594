#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <thread>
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

// The capture's drawing runs on the worker: it draws a part of the screen from a copy of the
// frame's list, shifted to that part, and leaves the pictures as they were (their pixels held,
// nothing uploaded to them), so the main thread may go on drawing with them meanwhile.
TEST_F(RendererTest, APartOfTheFrameDrawnOffTheMainThreadIsShiftedAndLeavesThePicturesAlone) {
  EngineOptions options;
  options.width = 40;
  options.height = 20;
  startEngine(options);
  GameObject* canvas = makeCanvas();
  std::vector<std::uint8_t> green(4 * 4 * 4, 0);
  for (size_t i = 0; i < green.size(); i += 4) green[i + 1] = green[i + 3] = 255;
  const TexturePtr texture = PixelSprite::texture(green, 4, 4);
  GameObject* square = makeUi("Square", canvas, {0, 0}, {300, 300});
  square->AddComponent<Image>()->setSprite(Sprite::Create(texture, {0, 0, 4, 4}));
  step();
  const Rect drawn = [&] {
    Rect r{1e9f, 1e9f, 0, 0};
    for (const Quad& q : engine->renderer().lastFrame().quads)
      if (q.texture == texture)
        r = {q.corners[0].x, q.corners[0].y, q.corners[2].x - q.corners[0].x, q.corners[2].y - q.corners[0].y};
    return r;
  }();
  ASSERT_GT(drawn.w, 0.f);
  const int x = static_cast<int>(drawn.x), y = static_cast<int>(drawn.y);

  std::vector<std::uint8_t> part(10 * 6 * 4, 7);
  std::thread worker([&, list = engine->renderer().lastFrame()] {
    EXPECT_TRUE(Renderer::drawOffscreen(list, x - 2, y - 1, 10, 6, part.data()));
  });
  worker.join();
  const auto at = [&](int px, int py) {
    const std::uint8_t* p = &part[(static_cast<size_t>(py) * 10 + px) * 4];
    return std::vector<int>{p[0], p[1], p[2]};
  };
  // The square's top-left corner lands at the part's (2, 1): inside it green, outside not.
  EXPECT_EQ(at(3, 2), (std::vector<int>{0, 255, 0}));
  EXPECT_NE(at(0, 0), (std::vector<int>{0, 255, 0}));
  EXPECT_NE(at(0, 0), (std::vector<int>{7, 7, 7}));  // drawn over: the frame's background
  EXPECT_NE(texture->surface(), nullptr);
  EXPECT_EQ(PixelSprite::pixels(*texture), green);
}
