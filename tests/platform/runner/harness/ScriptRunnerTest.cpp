/*
 * Plays small JSON scripts against a live engine and checks what reaches the objects on screen and
 * what is written to the trace. play() parses a script, drives a ScriptRunner frame by frame and
 * leaves the runner in the fixture, so a test can read its failure text or end time afterwards.
 * Effects are observed in two ways: RunnerPointerProbe counts the input its object receives, and
 * traceEvents() reads back the lines of trace.jsonl. Times are game time in steps of 1/60 s, so
 * most time checks allow a frame or two of slack.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "platform/input/Input.h"
#include "platform/input/PointerEvent.h"
#include "platform/object/Behaviour.h"
#include "platform/object/TypeRegistration.h"
#include "platform/render/Texture.h"
#include "platform/runner/harness/ScriptRunner.h"
#include "platform/runner/harness/TargetFinder.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

using namespace eng;

namespace eng {
// Records the pointer events and back keys that reach its object.
class RunnerPointerProbe : public Behaviour {
  ENG_COMPONENT(RunnerPointerProbe)
 public:
  // The counters only grow, so a test that plays several scripts sees their sum.
  int downs = 0, ups = 0, clicks = 0, backs = 0;
  std::vector<Vec2> drags;
  Vec2 upAt;
  // The mask names the four pointer kinds that are overridden below; keep the two in step when
  // adding a handler.
  unsigned pointerHandlers() const override { return kPointerDown | kPointerUp | kPointerClick | kPointerDrag; }
  void OnPointerDown(PointerEvent&) override { ++downs; }
  void OnPointerUp(PointerEvent& ev) override {
    ++ups;
    // Only the latest release is kept, which is enough to tell where a drag let go.
    upAt = ev.position;
  }
  void OnPointerClick(PointerEvent&) override { ++clicks; }
  void OnDrag(PointerEvent& ev) override { drags.push_back(ev.position); }
  // The back key is polled once a frame and is not sent to an object under the pointer, so a probe
  // counts it wherever the pointer is.
  void Update(float) override {
    if (input().backPressed()) ++backs;
  }
};
ENG_TYPE(RunnerPointerProbe, Behaviour) {}
}  // namespace eng

// Button, Picture and Target lie apart from each other, so a pointer aimed at one does not touch
// another. Only the first two carry a probe; Target is just a place to drag to.
class ScriptRunnerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    canvas = makeCanvas();
    button = pictureWithProbe("Button", {-300, 0});
    picture = pictureWithProbe("Picture", {0, 200});
    target = makeUi("Target", canvas, {300, -100}, {200, 200});
    target->AddComponent<Image>();
  }
  void TearDown() override {
    runner.reset();  // it holds a scene listener of the engine
    EngineTest::TearDown();
  }
  GameObject* pictureWithProbe(const std::string& name, Vec2 at) {
    GameObject* go = makeUi(name, canvas, at, {160, 120});
    go->AddComponent<Image>();
    go->AddComponent<RunnerPointerProbe>();
    return go;
  }
  RunnerPointerProbe& probe(GameObject* go) { return *go->GetComponent<RunnerPointerProbe>(); }

  // Plays the script to its end (or failure) in 1/60 s frames; `eachFrame` runs before each frame.
  ScriptRunner::State play(const std::string& json, std::function<void(int)> eachFrame = {}) {
    std::string error;
    auto steps = parseScript(json, error);
    EXPECT_TRUE(steps) << error;
    // Assigning here destroys the runner of an earlier play() in the same test, so only the latest
    // one can be asked for its failure or end time.
    runner = std::make_unique<ScriptRunner>(*engine, std::move(*steps));
    // 6000 frames are 100 seconds of game time. A script that never ends comes back as Running and
    // fails the caller's state check instead of hanging the test.
    for (int frame = 0; frame < 6000 && runner->state() == ScriptRunner::State::Running; ++frame) {
      if (eachFrame) eachFrame(frame);
      runner->beforeFrame();
      // A script can end inside beforeFrame(). Leaving at once keeps the clock at the moment it
      // ended, without one more frame added.
      if (runner->state() != ScriptRunner::State::Running) break;
      engine->step(1.f / 60);
      runner->afterFrame();
    }
    return runner->state();
  }
  // Returns the trace lines whose "ev" field equals the argument, in file order. A line that is
  // not valid JSON makes parse() throw, which fails the test.
  std::vector<nlohmann::json> traceEvents(const std::string& ev) {
    std::ifstream in(dir / "trace.jsonl");
    std::vector<nlohmann::json> out;
    for (std::string line; std::getline(in, line);) {
      auto j = nlohmann::json::parse(line);
      if (j["ev"] == ev) out.push_back(j);
    }
    return out;
  }
  Vec2 screenOf(GameObject* go) { return TargetFinder::screenPointOf(*go); }

  std::unique_ptr<ScriptRunner> runner;
  GameObject *canvas, *button, *picture, *target;
};

TEST_F(ScriptRunnerTest, TapClicksAndDragCarriesThePointerToItsTarget) {
  ASSERT_EQ(play(R"([{"tap": "Button"}, {"drag": "Picture", "to": "Target", "duration": 0.5}, {"key": "Escape"}])"),
            ScriptRunner::State::Finished)
      << runner->failure();
  EXPECT_EQ(probe(button).clicks, 1);
  EXPECT_EQ(probe(button).ups, 1);
  RunnerPointerProbe& p = probe(picture);
  EXPECT_EQ(p.downs, 1);
  EXPECT_EQ(p.clicks, 0);          // a drag is no click
  // Half a second at 60 frames a second gives about 30 moves, so a bound of 20 proves a steady
  // drag without depending on the exact count.
  ASSERT_GT(p.drags.size(), 20u);  // one move a frame over half a second
  const Vec2 dest = screenOf(target);
  EXPECT_NEAR(p.drags.back().x, dest.x, 0.01);
  EXPECT_NEAR(p.drags.back().y, dest.y, 0.01);
  EXPECT_NEAR(p.upAt.x, dest.x, 0.01);
  // Escape arrives as the back key, and the button's probe sees it although the last pointer
  // action was on the picture.
  EXPECT_EQ(probe(button).backs, 1);

  const auto steps = traceEvents("step");
  ASSERT_EQ(steps.size(), 3u);
  const char* ops[] = {"tap", "drag", "key"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(steps[i]["index"], i);
    EXPECT_EQ(steps[i]["op"], ops[i]);
  }
  // A step's time is written when it finishes, so the drag's line comes at least its own duration
  // after the tap's.
  EXPECT_GE(steps[1]["t"].get<double>() - steps[0]["t"].get<double>(), 0.5);
}

TEST_F(ScriptRunnerTest, RubSwingsAcrossTheObjectUntilItsTimeIsUp) {
  ASSERT_EQ(play(R"([{"rub": "Picture", "seconds": 1}])"), ScriptRunner::State::Finished);
  RunnerPointerProbe& p = probe(picture);
  ASSERT_FALSE(p.drags.empty());
  // The limits start far outside the screen the wrong way round, so the first drag position sets
  // both.
  float lo = 1e9f, hi = -1e9f;
  for (Vec2 d : p.drags) {
    lo = std::min(lo, d.x);
    hi = std::max(hi, d.x);
    EXPECT_NEAR(d.y, screenOf(picture).y, 0.01);
  }
  // The swing reaches 0.4 of the 160 wide picture to either side, which is 64 pixels from its
  // centre. The 2 pixel tolerance below is there because moves are sampled once a frame and can
  // miss the exact turning point.
  const float centre = screenOf(picture).x, reach = 0.4f * 160;
  EXPECT_NEAR(hi, centre + reach, 2);
  EXPECT_NEAR(lo, centre - reach, 2);
  EXPECT_EQ(p.ups, 1);
  EXPECT_NEAR(traceEvents("step").at(0)["t"].get<double>(), 1.0, 0.05);
}

TEST_F(ScriptRunnerTest, StepsStartAtTheirTimes) {
  // "after" counts from the end of the step before it and "at" from the start of the script: the
  // wait ends at 0.5, so the first dump comes at 0.5 + 1 = 1.5 and the second at 3, whatever came
  // before.
  ASSERT_EQ(play(R"([{"wait": 0.5}, {"after": 1, "dump": "Button"}, {"at": 3, "dump": "Picture"}])"),
            ScriptRunner::State::Finished);
  const auto dumps = traceEvents("dump");
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_NEAR(dumps[0]["t"].get<double>(), 1.5, 1.0 / 60);
  EXPECT_NEAR(dumps[1]["t"].get<double>(), 3.0, 1.0 / 60);
  EXPECT_NEAR(runner->finishedAt(), 3.0, 1.0 / 60);
}

TEST_F(ScriptRunnerTest, DumpWritesTheObjectsState) {
  // Each value differs from its default and most are exact in binary, so the dump can be compared
  // for equality and a field that was not read would show.
  picture->transform().setLocalScale({2, 1.5f, 1});
  picture->transform().setLocalRotation(30);
  picture->GetComponent<Image>()->setAlpha(0.25f);
  // Two by two pixels with four bytes each; the sprite's name, not its pixels, is what the dump is
  // checked for.
  const std::vector<std::uint8_t> white(2 * 2 * 4, 255);
  picture->GetComponent<Image>()->setSprite(
      std::make_shared<Sprite>(Texture::fromPixels(2, 2, white), Rect{0, 0, 2, 2}, 2.f, "Sandbox/Star"));
  GameObject* hidden = makeUi("Hidden", picture);
  // A dump also accepts an inactive object, unlike a tap, so the hidden child can be inspected.
  hidden->SetActive(false);
  hidden->AddComponent<Text>()->text = "Hello";
  ASSERT_EQ(play(R"([{"dump": "Picture"}, {"dump": "Picture/Hidden"}])"), ScriptRunner::State::Finished);
  const auto dumps = traceEvents("dump");
  ASSERT_EQ(dumps.size(), 2u);
  const auto& d = dumps[0];
  EXPECT_EQ(d["object"], "Picture");
  EXPECT_EQ(d["path"], "Canvas/Picture");
  EXPECT_EQ(d["active"], true);
  EXPECT_EQ(d["anchoredPosition"], nlohmann::json::array({0.0, 200.0}));
  EXPECT_EQ(d["scale"], nlohmann::json::array({2.0, 1.5, 1.0}));
  EXPECT_DOUBLE_EQ(d["rotation"].get<double>(), 30);
  EXPECT_DOUBLE_EQ(d["alpha"].get<double>(), 0.25);
  const Vec3 world = picture->transform().position();
  ASSERT_EQ(d["position"].size(), 3u);
  EXPECT_NEAR(d["position"][1].get<double>(), world.y, 1e-5);
  EXPECT_EQ(d["sprite"], "Sandbox/Star");
  // A field that does not apply is left out altogether, not written as empty or null; the text
  // object below lacks "sprite" in the same way.
  EXPECT_FALSE(d.contains("text"));
  // "object" repeats the target as the script gave it, while "path" is the full path from the
  // canvas.
  EXPECT_EQ(dumps[1]["object"], "Picture/Hidden");
  EXPECT_EQ(dumps[1]["path"], "Canvas/Picture/Hidden");
  EXPECT_EQ(dumps[1]["active"], false);
  EXPECT_EQ(dumps[1]["text"], "Hello");
  EXPECT_FALSE(dumps[1].contains("sprite"));
}

TEST_F(ScriptRunnerTest, WaitActiveWaitsForTheObject) {
  GameObject* next = makeUi("NextButton", canvas);
  next->SetActive(false);
  ASSERT_EQ(play(R"([{"wait_active": "NextButton", "timeout": 5}, {"tap": "NextButton"}])",
                 [&](int frame) {
                   // The callback runs before frame 30, when 30 frames of 1/60 s have passed, so
                   // the wait must end at 0.5 s.
                   if (frame == 30) next->SetActive(true);
                 }),
            ScriptRunner::State::Finished)
      << runner->failure();
  EXPECT_NEAR(traceEvents("step").at(0)["t"].get<double>(), 0.5, 1.0 / 60);
}

// A panel that shows only on some runs (the privacy question on a first start) is tapped when it
// is there and passed over when it is not.
TEST_F(ScriptRunnerTest, AnOptionalTapSkipsATargetThatIsNotThere) {
  ASSERT_EQ(play(R"([{"tap": "Missing", "optional": true}, {"tap": "Button", "optional": true}])"),
            ScriptRunner::State::Finished)
      << runner->failure();
  EXPECT_EQ(probe(button).clicks, 1);
  EXPECT_TRUE(loggedContaining(Log::Level::Info, "step 0 (tap Missing) skipped: no active object 'Missing'"));
  // A skipped step still writes its trace line, so step indexes stay complete.
  EXPECT_EQ(traceEvents("step").size(), 2u);
}

TEST_F(ScriptRunnerTest, FailuresNameTheStepAndTheFault) {
  // The two Twins sit under different parents, so the bare name matches both. Sleeper exists but
  // is never switched on, so waiting for it can only time out.
  makeUi("Twin", canvas);
  makeUi("Twin", button);
  makeUi("Sleeper", canvas)->SetActive(false);
  struct Case {
    std::string json;
    std::string failure;
    // Game seconds from the start of the script to the failure; a negative value leaves the time
    // unchecked.
    double failsAt;
  };
  const std::vector<Case> cases = {
      {R"([{"tap": "Button"}, {"tap": "Missing"}])", "step 1 (tap Missing) failed: no active object 'Missing'", -1},
      {R"([{"drag": "Button", "to": "Twin"}])", "step 0 (drag Button to Twin) failed: 'Twin' is ambiguous", -1},
      {R"([{"dump": "Nobody"}])", "step 0 (dump Nobody) failed: no object 'Nobody'", -1},
      {R"([{"wait_active": "Sleeper", "timeout": 0.5}])", "step 0 (wait_active Sleeper) timed out after 0.5 s", 0.5},
      {R"([{"wait": 1}, {"wait_scene": "HammerScene", "timeout": 2}])",
       "step 1 (wait_scene HammerScene) timed out after 2 s", 3},
  };
  for (const Case& c : cases) {
    // All cases share one engine whose clock keeps running, so each measures from its own start.
    // In the last case a 1 s wait and a 2 s timeout give 3.
    const double start = engine->time().unscaledTime();
    EXPECT_EQ(play(c.json), ScriptRunner::State::Failed) << c.json;
    // rfind with position 0 matches only at the very start, so the message must begin with the
    // expected text but may go on after it.
    EXPECT_EQ(runner->failure().rfind(c.failure, 0), 0u) << runner->failure();
    if (c.failsAt >= 0) {
      EXPECT_NEAR(engine->time().unscaledTime() - start, c.failsAt, 1.0 / 30) << c.json;
    }
    EXPECT_TRUE(loggedContaining(Log::Level::Error, c.failure)) << c.json;
  }
}
