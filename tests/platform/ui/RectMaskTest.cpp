/*
 * Checks that a RectMask limits its children in three places: pointer hits, the clip rectangles on
 * the frame's quads, and the pixels read back. The fixture draws a wide strip through a smaller
 * mask over a backdrop, each picture in its own colour so that its quad or pixels can be
 * recognised.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/input/PointerFixture.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"

using namespace eng;

// A 200 x 200 mask at the canvas centre over a 600 x 100 red strip; a blue backdrop lies under it.
class RectMaskTest : public PointerFixture {
 protected:
  void SetUp() override {
    PointerFixture::SetUp();
    backdrop = picture("Backdrop", canvas, {0, 0}, {800, 400});
    backdrop->GetComponent<Image>()->color = {0, 0, 1, 1};
    window = makeUi("Window", canvas, {0, 0}, {200, 200});
    window->AddComponent<RectMask>();
    strip = picture("Strip", window, {0, 0}, {600, 100});
    strip->GetComponent<Image>()->color = {1, 0, 0, 1};
    // Renders a frame, so that lastFrame() and the pixels are there to read when a test begins.
    step();
  }
  // Finds a quad by its exact colour, so pictures looked up this way need colours of their own.
  // The reference points into the last frame; look it up again after a step.
  const Quad& quadOf(Color color) {
    for (const Quad& q : engine->renderer().lastFrame().quads)
      if (q.color == color) return q;
    ADD_FAILURE() << "no quad of that colour";
    // Static, so the reference stays valid after the failure is recorded and the test runs on.
    static const Quad none;
    return none;
  }
  GameObject* backdrop = nullptr;
  GameObject* window = nullptr;
  GameObject* strip = nullptr;
};

TEST_F(RectMaskTest, ThePointerReachesMaskedChildrenOnlyInsideTheMask) {
  // The mask spans x -100 to 100 and the strip -300 to 300, so x 50 lies in both and x 250 on the
  // strip alone.
  EXPECT_EQ(hitAt({50, 0}), strip);
  EXPECT_EQ(hitAt({250, 0}), backdrop) << "the strip is masked off there";
  window->GetComponent<RectMask>()->setEnabled(false);
  EXPECT_EQ(hitAt({250, 0}), strip);
}

TEST_F(RectMaskTest, QuadsCarryTheOverlapOfTheirMasks) {
  const Quad& masked = quadOf({1, 0, 0, 1});
  ASSERT_TRUE(masked.clipped);
  // The canvas centre is at screen pixel (640, 360), so the mask's left edge is 640 - 100 and its
  // top 360 - 100.
  EXPECT_FLOAT_EQ(masked.clip.x, 540);  // screen pixels, y down
  EXPECT_FLOAT_EQ(masked.clip.y, 260);
  EXPECT_FLOAT_EQ(masked.clip.w, 200);
  EXPECT_FLOAT_EQ(masked.clip.h, 200);
  EXPECT_FALSE(quadOf({0, 0, 1, 1}).clipped);

  // A second mask inside the first, sticking out to the right: only the overlap is left.
  GameObject* inner = makeUi("Inner", window, {100, 0}, {100, 300});
  inner->AddComponent<RectMask>();
  picture("Dot", inner, {0, 0}, {100, 100})->GetComponent<Image>()->color = {0, 1, 0, 1};
  picture("Far", inner, {0, 130}, {20, 20})->GetComponent<Image>()->color = {1, 1, 0, 1};
  step();
  const Quad& nested = quadOf({0, 1, 0, 1});
  // The inner mask spans x 50 to 150 and the outer ends at 100, leaving 50 to 100: 690 on screen,
  // 50 wide. The inner is taller than the outer, so the height stays 200.
  EXPECT_FLOAT_EQ(nested.clip.x, 690);
  EXPECT_FLOAT_EQ(nested.clip.w, 50);
  EXPECT_FLOAT_EQ(nested.clip.y, 260);
  EXPECT_FLOAT_EQ(nested.clip.h, 200);
  for (const Quad& q : engine->renderer().lastFrame().quads)
    EXPECT_FALSE(q.color == (Color{1, 1, 0, 1})) << "a picture wholly masked off is not drawn";
}

TEST_F(RectMaskTest, PixelsOutsideTheMaskShowWhatLiesBelow) {
  std::vector<std::uint8_t> rgba;
  int w = 0, h = 0;
  ASSERT_TRUE(engine->renderer().readPixels(rgba, w, h));
  auto pixel = [&](int x, int y) {  // screen pixels, y down
    // Four bytes a pixel, row by row from the top; the cast makes the index arithmetic run in
    // size_t.
    const std::uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
    return std::vector<int>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(pixel(640 + 50, 360), (std::vector<int>{255, 0, 0}));
  // The mask's right edge is at 740, so 735 and 745 lie 5 pixels either side of it.
  EXPECT_EQ(pixel(640 + 95, 360), (std::vector<int>{255, 0, 0}));
  EXPECT_EQ(pixel(640 + 105, 360), (std::vector<int>{0, 0, 255}));
  EXPECT_EQ(pixel(640 - 250, 360), (std::vector<int>{0, 0, 255}));
}
