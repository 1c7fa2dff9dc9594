// The monkey's parts on hand-made screens: what it aims at, what it calls stuck, that its hand
// replays from a seed, and the kill harness on a real settings file.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/input/EventSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/runner/harness/KillTest.h"
#include "platform/runner/harness/MonkeyHand.h"
#include "platform/runner/harness/MonkeyTargets.h"
#include "platform/runner/harness/SceneWatch.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// Each test starts with an empty canvas on a fresh engine. button() and picture() place the same
// kind of object and differ only in the Button component, which lets a test choose what can be
// pressed without changing anything else.
class MonkeyTest : public EngineTest {
 protected:
  GameObject* button(const std::string& name, Vec2 pos, Vec2 size = {200, 120}) {
    GameObject* go = makeUi(name, canvas, pos, size);
    go->AddComponent<Image>();
    go->AddComponent<Button>();
    return go;
  }
  GameObject* picture(const std::string& name, Vec2 pos, Vec2 size = {200, 120}) {
    GameObject* go = makeUi(name, canvas, pos, size);
    go->AddComponent<Image>();
    return go;
  }
  void SetUp() override {
    EngineTest::SetUp();
    canvas = makeCanvas();
  }
  // Frames until the watch calls the screen stuck, or `seconds` of game time pass; the seconds it took.
  double secondsUntilStuck(SceneWatch& watch, double seconds, std::string& why,
                           const std::function<void()>& each = {}) {
    // Time is measured as a difference on the engine's unscaled clock, so the result counts from
    // this call and not from the engine's start.
    const double start = engine->time().unscaledTime();
    while (engine->time().unscaledTime() - start < seconds) {
      // The change is made before the step, so the watch judges a frame that already contains it.
      if (each) each();
      step();
      why = watch.afterFrame(*engine);
      if (!why.empty()) return engine->time().unscaledTime() - start;
    }
    // A negative result means the time ran out without a verdict; since a real duration is never
    // below zero, callers can test the sign alone.
    return -1;
  }
  GameObject* canvas = nullptr;
};

TEST_F(MonkeyTest, AimsAtWhatAPressReallyReachesAndAtTriggerAreas) {
  button("Open", {-300, 0});
  button("Covered", {300, 0});
  // Panel spans 100 to 500 across and -150 to 150 up, which covers all of "Covered" (200 to 400,
  // -60 to 60), so no point of that button is left to press.
  picture("Panel", {300, 0}, {400, 300});  // drawn later, so on top of "Covered"
  GameObject* zone = picture("Plate", {0, -200});
  // With its image out of raycasts, Plate can count only through its collider, which makes it the
  // one drop zone expected below.
  zone->GetComponent<Image>()->raycastTarget = false;
  zone->AddComponent<BoxCollider2D>()->size = {1, 1};
  step();

  const MonkeyTargets t = MonkeyTargets::find(world(), engine->events());
  ASSERT_EQ(t.interactive.size(), 1u);
  // The aim point is sent back through the event system, so the check is on what a press there
  // would hit and not on exact coordinates.
  EXPECT_EQ(engine->events().raycast(t.interactive[0], world())->name(), "Open");
  EXPECT_TRUE(t.draggable.empty());  // a button takes no drag
  EXPECT_EQ(t.dropZones.size(), 1u);
  EXPECT_GE(t.pictures.size(), 2u);  // the panel and the covered button
}

TEST_F(MonkeyTest, CallsAScreenStuckOnlyWhenNothingNewShowsForTheWholeWait) {
  struct Case {
    const char* name;
    bool touchable;
    std::function<void(GameObject&, int)> everyFrame;  // what the screen does on its own
    bool stuck;
    const char* why;
  };
  // The fade switches alpha every 30 frames (f / 30 % 2 gives 0 for frames 0 to 29, then 1 for 30
  // to 59), so it moves for ever but has only two states. The counter shows a text never seen
  // before on every frame, which is why it alone must not be called stuck.
  const std::vector<Case> cases = {
      {"still screen", true, {}, true, "nothing new"},
      {"a fade that cycles", true,
       [](GameObject& g, int f) { g.GetComponent<Image>()->setAlpha(f / 30 % 2 ? 1.f : 0.f); }, true, "nothing new"},
      {"a counter that keeps counting", true,
       [](GameObject& g, int f) { g.GetComponent<Text>()->text = std::to_string(f); }, false, ""},
      {"nothing to touch", false, {}, true, "nothing to touch"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case gets its own engine, and the canvas must be made again after it because the old
    // pointer belongs to the previous world.
    startEngine();
    canvas = makeCanvas();
    GameObject* shown = c.touchable ? button("Button", {}) : picture("Picture", {});
    shown->AddComponent<Text>();
    SceneWatch watch({.quiet = 20, .untouchable = 5, .sampleEvery = 0.25});
    int frame = 0;
    std::string why;
    // 40 seconds is twice the quiet limit, so a case that returns -1 has outlasted the full wait
    // with room to spare.
    const double took = secondsUntilStuck(watch, 40, why, [&] {
      if (c.everyFrame) c.everyFrame(*shown, frame++);
    });
    if (!c.stuck) {
      EXPECT_LT(took, 0) << why;
      continue;
    }
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
    // A screen with something to touch is given the quiet limit of 20 seconds, one without only
    // the shorter 5.
    const double limit = c.touchable ? 20 : 5;
    EXPECT_GE(took, limit);
    EXPECT_LT(took, limit + 1);  // a cycle's last new state shows within its first second
  }
}

TEST_F(MonkeyTest, AHandReplaysFromItsSeed) {
  button("A", {-300, 100});
  button("B", {300, -100});
  // Both engine and screen are rebuilt for each run, leaving the seed as the only input that
  // differs.
  auto play = [&](std::uint64_t seed) {
    startEngine();
    canvas = makeCanvas();
    button("A", {-300, 100});
    button("B", {300, -100});
    MonkeyHand hand(seed);
    std::string record;
    for (int f = 0; f < 3000; ++f) {
      const int queued = hand.beforeFrame(*engine);
      // Frames that queue nothing add nothing, so the record compares the order of gestures and
      // their event counts, not positions or frame numbers.
      if (queued) record += std::string(hand.gesture()) + ":" + std::to_string(queued) + " ";
      step();
    }
    return record;
  };
  const std::string first = play(7);
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(play(7), first);
  EXPECT_NE(play(8), first);
}

TEST(KillTest, EveryKilledWriteLeavesTheOldOrTheNewSettings) {
  std::ostringstream out, err;
  // The result code and the report are checked separately, and the collected output is printed on
  // failure because the streams are not shown otherwise.
  EXPECT_EQ(runKillTest(10, 3, out, err), 0) << out.str() << err.str();
  EXPECT_NE(out.str().find("0 damaged or wrong files"), std::string::npos) << out.str();
}

}  // namespace
