#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Letterbox.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {
struct FrameCase {
  int width, height;
  Rect frame;         // pixels, y down
  float canvasWidth;  // canvas units across the frame, 720 high
};

std::ostream& operator<<(std::ostream& os, const FrameCase& c) { return os << c.width << "x" << c.height; }

const FrameCase kFrames[] = {
    {1280, 720, {0, 0, 1280, 720}, 1280},    // 16:9: the whole screen
    {960, 720, {0, 0, 960, 720}, 960},       // 4:3, the narrowest shape played whole
    {1680, 720, {0, 0, 1680, 720}, 1680},    // 21:9, the widest
    {1560, 720, {0, 0, 1560, 720}, 1560},    // 19.5:9
    {900, 900, {0, 112.5f, 900, 675}, 960},  // square: the 4:3 view, bars above and below
    {720, 1280, {0, 370, 720, 540}, 960},    // a tall phone held upright
    {2560, 720, {440, 0, 1680, 720}, 1680},  // 32:9: the 21:9 view, bars at the sides
};
}  // namespace

class FrameTest : public EngineTest, public ::testing::WithParamInterface<FrameCase> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    EngineOptions options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    startEngine(options);
    canvas = makeCanvas();
    // A button over the whole canvas and far past it, so only the frame decides what a tap reaches.
    GameObject* everywhere = makeUi("Everywhere", canvas, {}, {4000, 4000});
    everywhere->AddComponent<Image>();
    everywhere->AddComponent<Button>()->onClick->AddListener([this] { ++clicks; });
    step();
  }
  void tapAt(Vec2 screen) {
    engine->input().pushPointer(PointerPhase::Down, 0, screen);
    step();
    engine->input().pushPointer(PointerPhase::Up, 0, screen);
    step();
  }
  GameObject* canvas = nullptr;
  int clicks = 0;
};

TEST_P(FrameTest, TheFrameKeepsTheShapeTheScenesWereLaidOutForAndTheCanvasFillsIt) {
  const FrameCase& c = GetParam();
  const View view = View::current(world());
  EXPECT_NEAR(view.frame.x, c.frame.x, 0.01);
  EXPECT_NEAR(view.frame.y, c.frame.y, 0.01);
  EXPECT_NEAR(view.frame.w, c.frame.w, 0.01);
  EXPECT_NEAR(view.frame.h, c.frame.h, 0.01);
  EXPECT_NEAR(canvas->transform().rectSize().x, c.canvasWidth, 0.01);
  EXPECT_NEAR(canvas->transform().rectSize().y, 720, 0.01);
  // The canvas's corners land on the frame's corners (screen y up).
  const Vec2 corner = canvas->transform().TransformPoint(Vec2{c.canvasWidth / 2, 360});
  const Vec2 topRight = view.WorldToScreenPoint({corner.x, corner.y, 0});
  EXPECT_NEAR(topRight.x, c.frame.x + c.frame.w, 0.05);
  EXPECT_NEAR(topRight.y, c.height - c.frame.y, 0.05);
  const Vec3 back = view.ScreenToWorldPoint({topRight.x, topRight.y, 100});
  const Vec2 again = view.WorldToScreenPoint(back);
  EXPECT_NEAR(again.x, topRight.x, 0.01);
  EXPECT_NEAR(again.y, topRight.y, 0.01);
}

TEST_P(FrameTest, BarsCoverWhatLiesOutsideTheFrameInTheSceneColoursAndTakeNoTap) {
  const FrameCase& c = GetParam();
  const Rect f = c.frame;
  const bool barred = f.w < c.width || f.h < c.height;
  // A point on each bar (or, without bars, at the screen's edge) and the frame's centre; screen y up.
  const Vec2 onBar = f.y > 0 ? Vec2{c.width * 0.5f, c.height - f.y * 0.5f} : Vec2{f.x * 0.5f, c.height * 0.5f};
  const Vec2 onOtherBar = f.y > 0 ? Vec2{c.width * 0.5f, f.y * 0.5f} : Vec2{c.width - f.x * 0.5f, c.height * 0.5f};
  tapAt(onBar);
  tapAt(onOtherBar);
  EXPECT_EQ(clicks, barred ? 0 : 2) << "a tap on a bar reaches nothing; without bars the edge is play";
  tapAt({c.width * 0.5f, c.height * 0.5f});
  EXPECT_EQ(clicks, barred ? 1 : 3);

  std::vector<std::uint8_t> rgba;
  int w = 0, h = 0;
  ASSERT_TRUE(engine->renderer().readPixels(rgba, w, h));
  auto pixel = [&](Vec2 screen) {
    const size_t at = (static_cast<size_t>(h - 1 - static_cast<int>(screen.y)) * w + static_cast<int>(screen.x)) * 4;
    return std::array<int, 3>{rgba[at], rgba[at + 1], rgba[at + 2]};
  };
  const Color bar = barColour(Camera::main(world())->backgroundColor);
  const std::array<int, 3> expected{static_cast<int>(bar.r * 255 + 0.5f), static_cast<int>(bar.g * 255 + 0.5f),
                                    static_cast<int>(bar.b * 255 + 0.5f)};
  for (Vec2 p : {onBar, onOtherBar}) {
    if (barred) {
      EXPECT_EQ(pixel(p), expected) << "at " << p.x << ", " << p.y;
    } else {
      EXPECT_NE(pixel(p), expected) << "the white button shows at the screen's edge";
    }
  }
}

TEST_P(FrameTest, ADimThatCoversTheWindowDarkensTheBarsToo) {
  const FrameCase& c = GetParam();
  // A dim over the whole window on a canvas drawn above the scene, with a panel inside the frame above it.
  GameObject* dialogs = makeCanvas();
  dialogs->GetComponent<Canvas>()->sortingOrder = 50;
  auto* dim = makeUi("Dim", dialogs, {}, {10, 10})->AddComponent<Image>();
  dim->color = {0, 0, 0, 0.5f};
  dim->coversWindow = true;
  makeUi("Panel", dialogs, {}, {200, 200})->AddComponent<Image>()->color = {0, 0, 1, 1};
  step();
  std::vector<std::uint8_t> rgba;
  int w = 0, h = 0;
  ASSERT_TRUE(engine->renderer().readPixels(rgba, w, h));
  auto pixel = [&](int x, int y) {  // y down
    const size_t at = (static_cast<size_t>(y) * w + x) * 4;
    return std::array<int, 3>{rgba[at], rgba[at + 1], rgba[at + 2]};
  };
  const Color bar = barColour(Camera::main(world())->backgroundColor);
  const std::array<int, 3> dimmedBar{static_cast<int>(bar.r * 127.5f + 0.5f), static_cast<int>(bar.g * 127.5f + 0.5f),
                                     static_cast<int>(bar.b * 127.5f + 0.5f)};
  // The middle of each bar, or without bars a point near the screen's corner.
  const Rect f = c.frame;
  const bool barred = f.w < c.width || f.h < c.height;
  std::vector<std::pair<int, int>> points{{2, 2}};
  if (f.y > 0) points = {{w / 2, static_cast<int>(f.y / 2)}, {w / 2, h - 1 - static_cast<int>(f.y / 2)}};
  else if (f.x > 0) points = {{static_cast<int>(f.x / 2), h / 2}, {w - 1 - static_cast<int>(f.x / 2), h / 2}};
  for (auto [x, y] : points) {
    const std::array<int, 3> p = pixel(x, y);
    // A dimmed bar, or where the frame reaches the corner the white button under the dim, halved.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(p[i], barred ? dimmedBar[i] : 128, 2) << x << ", " << y;
  }
  EXPECT_EQ(pixel(w / 2, h / 2), (std::array<int, 3>{0, 0, 255}));  // the panel stays on top
}

INSTANTIATE_TEST_SUITE_P(Screens, FrameTest, ::testing::ValuesIn(kFrames), [](const auto& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
});
