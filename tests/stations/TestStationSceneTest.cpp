/*
 * Checks the sausage-and-plate station in two ways. The first fixture loads the scene into its own
 * engine, pushes pointer events one frame at a time and reads the live objects; the second hands a
 * JSON script to the runner and judges the run by the trace it returns. Both follow the same two
 * outcomes: on the plate the sausage locks and the next button comes, anywhere else it goes home
 * and the hand returns.
 */
#include <gtest/gtest.h>

#include "interaction/Help.h"
#include "interaction/Item.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "stations/TestStationScene.h"
#include "support/EngineTest.h"
#include "support/ScriptedRunTest.h"
#include "support/TraceFile.h"

using nlohmann::json;

namespace {

// The real test station (built resources), played in this engine with pointer input.
class TestStationSceneTest : public EngineTest {
 protected:
  void SetUp() override {
    // This comes first because it creates the engine that the following lines use.
    EngineTest::SetUp();
    engine->setDrawing(false);
    // A fatal failure here ends SetUp, and googletest then skips the test body, so no test runs on
    // a scene that did not load.
    ASSERT_TRUE(engine->scenes().LoadSceneNow("TestStationScene"));
    run(0.6f);  // the black cover has faded
    station = world().FindObjectOfType<TestStationScene>();
    help = world().FindObjectOfType<Help>();
    sausage = world().Find("Sausage")->GetComponent<Item>();
    ASSERT_TRUE(station && help && sausage);
  }
  // The position is worked out afresh on each call, so for a moving object it gives the place it
  // has reached by now.
  eng::Vec2 screenOf(const std::string& name) {
    return eng::View::current(world()).WorldToScreenPoint(world().Find(name)->transform().position());
  }
  void pointer(eng::PointerPhase phase, eng::Vec2 at) {
    // The event is only queued here; the step after it lets the scene react before the next one
    // arrives.
    engine->input().pushPointer(phase, 0, at);
    step();
  }
  // Presses on the sausage and moves the finger to `to` in ten frames, holding on.
  void dragSausageTo(eng::Vec2 to) {
    // The start is read once, before the press, because the sausage moves along with the finger.
    // Move i lands i tenths of the way, so the tenth is exactly on `to`, and no Up is sent.
    const eng::Vec2 from = screenOf("Sausage");
    pointer(eng::PointerPhase::Down, from);
    for (int i = 1; i <= 10; ++i) pointer(eng::PointerPhase::Move, from + (to - from) * (i / 10.f));
  }
  // The hand is the first child of the Help object. Its active state can lag behind isShowingHelp,
  // which is why the tests check both.
  bool handShown() { return help->transform().GetChild(0)->gameObject().activeSelf(); }
  bool nextShown() {
    auto found = world().FindAllWithName("NextButton");
    return !found.empty();
  }

  TestStationScene* station = nullptr;
  Help* help = nullptr;
  Item* sausage = nullptr;
};

TEST_F(TestStationSceneTest, TheHandShowsTheWayUntilTheSausageIsPickedUp) {
  EXPECT_TRUE(help->isShowingHelp);
  bool seen = false;
  // Waits for at most 120 frames, two seconds of game time, and stops at the first frame that
  // shows the hand.
  for (int i = 0; i < 120 && !seen; ++i) {
    step();
    seen = handShown();
  }
  EXPECT_TRUE(seen);
  dragSausageTo(screenOf("Sausage") + eng::Vec2{0, 150});
  EXPECT_FALSE(help->isShowingHelp);
  EXPECT_FALSE(handShown());
  // Dropped in the wrong place: home again, and the hand comes back a second later.
  pointer(eng::PointerPhase::Up, screenOf("Sausage"));
  EXPECT_TRUE(help->isShowingHelp);
  // The two runs bracket the one-second delay: the hand is still hidden 0.9 seconds after the
  // release frame and is back by 1.1.
  run(0.9f);
  EXPECT_FALSE(handShown());
  run(0.2f);
  EXPECT_TRUE(handShown());
  EXPECT_NEAR(sausage->transform().anchoredPosition().x, -260, 1e-3f);
}

TEST_F(TestStationSceneTest, TheSausageOnThePlateLocksStopsTheHandAndShowsTheNextButton) {
  dragSausageTo(screenOf("Plate"));
  // The finger is still down here, so the checks below prove that the plate locks the sausage
  // during the drag, without waiting for the release.
  step();
  EXPECT_FALSE(sausage->canDrag);
  EXPECT_FALSE(station->showHelp);
  EXPECT_FALSE(help->isShowingHelp);
  pointer(eng::PointerPhase::Up, screenOf("Plate"));
  run(1);
  EXPECT_FALSE(handShown());
  EXPECT_TRUE(nextShown());
  const eng::Vec3 onPlate = sausage->transform().position(), plate = world().Find("Plate")->transform().position();
  EXPECT_NEAR(onPlate.x, plate.x, 1e-3f);
  EXPECT_GT(onPlate.y, plate.y);  // resting on it
  // Well past the second after which a misplaced sausage brings the hand back, so a hand that was
  // merely delayed would show up here.
  run(3);
  EXPECT_FALSE(handShown());
}

// The same station through the runner, as a player's script drives it.
class TestStationScriptTest : public ScriptedRunTest {};

TEST_F(TestStationScriptTest, DraggingTheSausageOntoThePlateBringsTheNextButtonWithApplause) {
  const auto events = play("TestStationScene", R"([
    {"at": 1.0, "drag": "Sausage", "to": "Plate", "duration": 0.6},
    {"wait_active": "NextButton", "timeout": 3},
    {"after": 0.5, "dump": "Sausage"},
    {"quit": true}])");
  EXPECT_TRUE(trace::played(events, "Sounds/pick"));
  EXPECT_TRUE(trace::played(events, "Sounds/pop"));
  EXPECT_TRUE(trace::played(events, "Sounds/applause"));
  EXPECT_FALSE(trace::played(events, "Sounds/drop"));  // a locked item's release is silent
  const auto dumps = trace::only(events, "dump");
  // Must be fatal, since dumps[0] is read next.
  ASSERT_EQ(dumps.size(), 1u);
  // On the plate: its place plus the landing offset in its (1.3 times) scaled units.
  EXPECT_NEAR(dumps[0]["anchoredPosition"][0].get<double>(), 240, 0.5);
  // The offset is 14 * 1.3 = 18.2, so the expected height is -131.8.
  EXPECT_NEAR(dumps[0]["anchoredPosition"][1].get<double>(), -150 + 14 * 1.3, 0.5);
  for (const json& e : trace::only(events, "log")) EXPECT_NE(e["level"], "error") << e.dump();
}

TEST_F(TestStationScriptTest, ASausageDroppedBesideThePlateGoesHomeWithTheDropSound) {
  // The drag ends away from the plate. The dump soon after it must already show the home position,
  // and the wait for the hand allows more than its one-second delay.
  const auto events = play("TestStationScene", R"([
    {"at": 1.0, "drag": "Sausage", "to": [0, 200], "duration": 0.5},
    {"after": 0.1, "dump": "Sausage"},
    {"wait_active": "Hand", "timeout": 1.5},
    {"quit": true}])");
  EXPECT_TRUE(trace::played(events, "Sounds/pick"));
  EXPECT_TRUE(trace::played(events, "Sounds/drop"));
  const auto dumps = trace::only(events, "dump");
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_NEAR(dumps[0]["anchoredPosition"][0].get<double>(), -260, 0.5);
  EXPECT_NEAR(dumps[0]["anchoredPosition"][1].get<double>(), -140, 0.5);
}

}  // namespace
