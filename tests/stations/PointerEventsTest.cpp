#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/input/PointerFixture.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"
#include "stations/PointerEvents.h"

namespace {

// A picture whose press, drags and lifting are bound in scene data, each hiding its own marker.
class PointerEventsTest : public PointerFixture {
 protected:
  void SetUp() override {
    PointerFixture::SetUp();
    engine->setDrawing(false);
    engine->scenes().loader().loadScene("test.json", R"({"version": 1, "objects": [
      {"name": "Pressed"}, {"name": "Dragged"}, {"name": "Lifted"}, {"name": "Rested"},
      {"name": "Pad", "rect": {"sizeDelta": [300, 200]}, "components": [
        {"type": "Image"},
        {"type": "PointerEvents",
         "onPointerDown": [{"target": "Pressed", "op": "SetActive", "arg": false}],
         "onDrag": [{"target": "Dragged", "op": "SetActive", "arg": false}],
         "onPointerUp": [{"target": "Lifted", "op": "SetActive", "arg": false}],
         "onMoveStop": [{"target": "Rested", "op": "SetActive", "arg": false}]}]}]})");
    for (const char* name : {"Pressed", "Dragged", "Lifted", "Rested"}) markers[name] = world().Find(name);
    world().Find("Pad")->transform().SetParent(&canvas->transform(), false);
  }
  bool shown(const std::string& name) { return markers.at(name)->activeSelf(); }

  std::map<std::string, eng::GameObject*> markers;
};

TEST_F(PointerEventsTest, PressDragAndLiftRunTheirOwnLists) {
  press({0, 0});
  EXPECT_FALSE(shown("Pressed"));
  EXPECT_TRUE(shown("Dragged"));
  moveTo({3, 0});  // within the drag threshold: no drag yet
  EXPECT_TRUE(shown("Dragged"));
  moveTo({60, 0});
  EXPECT_FALSE(shown("Dragged"));
  EXPECT_TRUE(shown("Lifted"));
  release({60, 0});
  EXPECT_FALSE(shown("Lifted"));
}

// The marker "Rested" is hidden when the finger comes to rest after moving, or lifts while moving.
TEST_F(PointerEventsTest, TheFingerRestsAfterAShortStillnessOrWhenItLiftsWhileMoving) {
  press({0, 0});
  release({0, 0});
  EXPECT_TRUE(shown("Rested"));  // a tap never moved
  press({0, 0});
  moveTo({60, 0});
  EXPECT_TRUE(shown("Rested"));
  step(5);  // 0.1 s still: under the rest time
  moveTo({80, 0});
  step(7);  // the rest time counts from the latest drag
  EXPECT_TRUE(shown("Rested"));
  step(2);
  EXPECT_FALSE(shown("Rested"));
  markers.at("Rested")->SetActive(true);
  step(10);
  EXPECT_TRUE(shown("Rested"));  // once a rest
  moveTo({40, 0});
  release({40, 0});
  EXPECT_FALSE(shown("Rested"));
}

}  // namespace
