// The hand's hints of the spoon stations as built into the resources: the hand shows the way, and
// what it paints stays on the screen, pop-in included, at every checked screen shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "interaction/Help.h"
#include "interaction/Item.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "shell/ShellTest.h"
#include "stations/MinceMixingScene.h"
#include "support/ScreenBox.h"

namespace {

class HintsOnScreenTest : public ShellTest, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  void open(const std::string& scene) {
    eng::EngineOptions options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    startEngine(options);
    engine->setDrawing(false);
    ASSERT_TRUE(engine->scenes().LoadSceneNow(scene));
    eng::GameObject* help = world().Find("Help");
    ASSERT_TRUE(help && help->transform().childCount() > 0);
    hand = &help->transform().GetChild(0)->gameObject();
    painted = paintedPart(*hand->GetComponent<eng::Image>()->sprite);
  }
  // Steps `seconds`, widening `seen` by each frame's painted hand while it shows; returns
  // whether it showed.
  bool watch(float seconds) {
    bool shown = false;
    for (float t = 0; t < seconds; t += 1.f / 60) {
      step();
      if (!hand->activeInHierarchy()) continue;
      shown = true;
      const eng::Rect b = screenBox(hand->transform(), painted);
      top = std::min(top, b.y);
      bottom = std::max(bottom, b.y + b.h);
      left = std::min(left, b.x);
      right = std::max(right, b.x + b.w);
    }
    return shown;
  }
  void expectOnScreen(const std::string& what) const {
    const ScreenSize s = GetParam();
    EXPECT_GE(top, 0.f) << what;
    EXPECT_LE(bottom, s.height + 0.5f) << what << ": the hand leaves the bottom edge";
    EXPECT_GE(left, 0.f) << what;
    EXPECT_LE(right, s.width + 0.5f) << what;
  }

  // A finger from the middle of one object to the middle of another in 8 frames, then lifted.
  void drag(eng::GameObject* from, eng::GameObject* to) {
    const auto middle = [this](eng::GameObject* go) {
      const eng::Rect b = screenBox(go->transform());
      return eng::Vec2{b.x + b.w / 2, GetParam().height - (b.y + b.h / 2)};  // pointers count y up
    };
    const eng::Vec2 a = middle(from), b = middle(to);
    engine->input().pushPointer(eng::PointerPhase::Down, 0, a);
    step();
    for (int i = 1; i <= 8; ++i) {
      engine->input().pushPointer(eng::PointerPhase::Move, 0, a + (b - a) * (i / 8.f));
      step();
    }
    engine->input().pushPointer(eng::PointerPhase::Up, 0, b);
    step();
  }

  eng::GameObject* hand = nullptr;
  eng::Rect painted;
  float top = 1e9f, bottom = -1e9f, left = 1e9f, right = -1e9f;
};

// The first step of the patty (take the spoon to the bowl) shows the hand half a second in.
TEST_P(HintsOnScreenTest, PattyMakingShowsTheWayFromTheSpoonOnTheScreen) {
  open("PattyMakingScene");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FALSE(watch(0.45f));
  EXPECT_TRUE(watch(4));
  expectOnScreen("spoon to bowl");
}

// Each ingredient's hint and the spoon's, the chains run as a drop would run them.
TEST_P(HintsOnScreenTest, EveryMinceHintStaysOnTheScreen) {
  open("MinceMixingScene");
  ASSERT_FALSE(HasFatalFailure());
  auto* station = world().Find("SceneManager")->GetComponent<MinceMixingScene>();
  eng::GameObject* bowl = world().Find("Bowl");
  ASSERT_TRUE(station && bowl);
  for (size_t i = 0; i < station->ingredients.size(); ++i) {
    const std::string name = station->ingredients[i]->name();
    top = 1e9f, bottom = -1e9f, left = 1e9f, right = -1e9f;
    EXPECT_TRUE(watch(4)) << name;
    expectOnScreen(name);
    if (name == "Spoon") break;
    drag(station->ingredients[i].get(), bowl);
    for (int frame = 0; frame < 600 && station->turns.current() == static_cast<int>(i); ++frame) step();
    ASSERT_EQ(station->turns.current(), static_cast<int>(i) + 1) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, HintsOnScreenTest, ::testing::ValuesIn(kCheckedScreens), screenName);

}  // namespace
