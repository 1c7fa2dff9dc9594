/*
 * Moves a button by a table of named options and checks the motion, the message sent on completion
 * and the errors logged for bad options. The fixture nests the button in a menu that carries the
 * receiver, so a delivered message shows up as a pointer in the receiver's list. Completion
 * therefore passes from the tween, by operation name, to a component on another object.
 */
#include <gtest/gtest.h>

#include "platform/object/Behaviour.h"
#include "platform/object/TypeRegistration.h"
#include "platform/tween/TweenManager.h"
#include "support/EngineTest.h"

using namespace eng;

namespace eng {
// Receives the completion message of a hash move.
class HashMoveReceiver : public Behaviour {
  ENG_COMPONENT(HashMoveReceiver)
 public:
  std::vector<GameObject*> hidden;
  void HideButton(GameObject* button) { hidden.push_back(button); }
};
// Makes the method reachable by the string given as "oncomplete".
ENG_TYPE(HashMoveReceiver, Behaviour) { b.op("HideButton", &HashMoveReceiver::HideButton); }
}  // namespace eng

class HashMoveTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine->setDrawing(false);
    canvas = makeCanvas();
    menu = makeUi("Menu", canvas);
    receiver = menu->AddComponent<HashMoveReceiver>();
    button = makeUi("Music", menu, {30, 40});
  }
  TweenManager& tweens() { return engine->tweens(); }

  GameObject* canvas = nullptr;
  GameObject* menu = nullptr;
  GameObject* button = nullptr;
  HashMoveReceiver* receiver = nullptr;
};

TEST_F(HashMoveTest, MovesOneLocalCoordinateAndSendsTheCompletionMessage) {
  // The message goes to the menu and carries the button as its argument, so target and parameter
  // are different objects.
  const Hash hash{{"y", 160.f},
                  {"islocal", true},
                  {"time", 0.25f},
                  {"easetype", std::string("easeInBack")},
                  {"delay", 0.1f},
                  {"oncomplete", std::string("HideButton")},
                  {"oncompletetarget", menu},
                  {"oncompleteparams", button}};
  ASSERT_NE(tweens().MoveByHash(*button, hash), nullptr);
  // The 0.1 s delay passes first, then half of the 0.25 s move. In-back gives about -0.088 there,
  // so y is near 40 - 0.088 * 120 = 29.5.
  run(0.1f + 0.125f, 0.025f);
  EXPECT_LT(button->transform().localPosition().y, 40.f) << "in-back first pulls away from the target";
  EXPECT_TRUE(receiver->hidden.empty());
  run(0.2f, 0.025f);
  EXPECT_EQ(button->transform().localPosition().y, 160.f);
  EXPECT_EQ(button->transform().localPosition().x, 30.f);
  EXPECT_EQ(receiver->hidden, std::vector<GameObject*>{button});
}

TEST_F(HashMoveTest, WorldCoordinateWhenNotLocal) {
  const float before = button->transform().position().y;
  // The coordinate is an int here and a float elsewhere; both have to be accepted.
  ASSERT_NE(tweens().MoveByHash(*button, {{"x", 2}, {"islocal", false}, {"time", 0.5f}}), nullptr);
  run(1.f);
  EXPECT_NEAR(button->transform().position().x, 2.f, 1e-4f);
  EXPECT_NEAR(button->transform().position().y, before, 1e-4f);
}

TEST_F(HashMoveTest, BadHashesAreReported) {
  // Two coordinates are ambiguous, so no tween is made and the result is null.
  EXPECT_EQ(tweens().MoveByHash(*button, {{"x", 1.f}, {"y", 2.f}}), nullptr);
  EXPECT_TRUE(loggedContaining(Log::Level::Error, "exactly one"));
  // An unknown ease or key is logged, yet the move is still created.
  EXPECT_NE(tweens().MoveByHash(*button, {{"x", 1.f}, {"easetype", std::string("easeWobble")}, {"tyme", 1.f}}),
            nullptr);
  EXPECT_TRUE(loggedContaining(Log::Level::Error, "easeWobble"));
  EXPECT_TRUE(loggedContaining(Log::Level::Error, "tyme"));
  tweens().MoveByHash(*button, {{"x", 1.f}, {"time", 0.1f}, {"oncomplete", std::string("Vanish")}});
  // The message name is looked up when the move ends, so the error needs frames beyond the 0.1 s.
  run(0.5f);
  EXPECT_TRUE(loggedContaining(Log::Level::Error, "Vanish"));
}
