// Every button a child taps, on every scene and at every checked screen shape: at least 120 canvas
// units across, and clear of the bottom 40 units, where a phone's own gestures start.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "interaction/Item.h"
#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "support/ChildScenes.h"
#include "support/EngineTest.h"
#include "support/ScreenBox.h"

namespace {

constexpr float kCanvasHeight = 720;  // canvas units from the bottom of the frame to its top
constexpr float kSmallest = 120;      // canvas units a tap target spans at the least
constexpr float kBottomMargin = 40;   // canvas units kept free above the bottom edge

// Targets whose size or place the game's own rules fix, by object name, each with why.
const std::map<std::string, std::string> kExempt = {
    {"BlackBg", "the settings menu's backdrop: the whole screen, where any tap closes the menu"},
    {"TapCatcher", "the rest picture's backdrop: the whole screen, where any tap ends it"},
};

void collect(eng::Transform& t, std::vector<eng::GameObject*>& out) {
  out.push_back(&t.gameObject());
  for (eng::Transform* child : t.children()) collect(*child, out);
}

std::string pathOf(const eng::GameObject& go) {
  std::string path = go.name();
  for (const eng::Transform* p = go.transform().parent(); p; p = p->parent())
    path = p->gameObject().name() + "/" + path;
  return path;
}

class TapTargetsTest : public EngineTest, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  void startAt(ScreenSize size) {
    eng::EngineOptions options;
    options.width = size.width;
    options.height = size.height;
    startEngine(options);
    engine->setDrawing(false);
  }
  // Every button and item now in the world, hidden ones too, as they are laid out now.
  void checkTargets(const std::string& where) {
    const eng::View view = eng::View::current(world());
    const float unitsPerPixel = kCanvasHeight / view.frame.h;
    const float bottomEdge = view.frame.y + view.frame.h;
    std::vector<eng::GameObject*> objects;
    for (eng::Transform* root : world().roots()) collect(*root, objects);
    for (eng::GameObject* go : objects) {
      const bool button = go->GetComponent<eng::Button>() != nullptr;
      if ((!button && !go->GetComponent<Item>()) || kExempt.count(go->name())) continue;
      const std::string path = pathOf(*go);
      const eng::Rect box = screenBox(go->transform());
      const float w = box.w * unitsPerPixel, h = box.h * unitsPerPixel;
      // The food and tools a child drags have the sizes of their pictures; only buttons are sized here.
      if (button) {
        EXPECT_GE(std::min(w, h), kSmallest - 0.5f) << where << ": " << path << " is " << w << " x " << h;
      }
      EXPECT_GE((bottomEdge - (box.y + box.h)) * unitsPerPixel, kBottomMargin - 0.5f)
          << where << ": " << path << " reaches the bottom edge";
    }
  }
};

TEST_P(TapTargetsTest, EveryButtonIsBigAndClearOfTheBottomEdge) {
  for (const char* scene : kChildScenes) {
    startAt(GetParam());
    ASSERT_TRUE(engine->scenes().LoadSceneNow(scene)) << scene;
    run(0.5f);  // pieces laid out by the scene's own start
    checkTargets(scene);
  }
}

// The grown-ups' corner and the rest picture come over the menu and any step.
TEST_P(TapTargetsTest, TheCornerAndTheRestPictureToo) {
  startAt(GetParam());
  ASSERT_TRUE(engine->scenes().LoadSceneNow("MainMenuScene"));
  ASSERT_NE(engine->scenes().Instantiate("Prefabs/GrownUpsCorner"), nullptr);
  ASSERT_NE(engine->scenes().Instantiate("Prefabs/RestReminder"), nullptr);
  run(0.5f);
  checkTargets("the corner and the rest picture");
}

INSTANTIATE_TEST_SUITE_P(Sizes, TapTargetsTest, ::testing::ValuesIn(kCheckedScreens), screenName);

}  // namespace
