#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "platform/input/Answers.h"
#include "platform/input/Input.h"
#include "platform/runner/TargetFinder.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/ParentalGate.h"
#include "shell/OwnResourcesTest.h"

namespace {

namespace fs = std::filesystem;

// The game's own gate panel and art on test settings (the gate on or off), a camera and a canvas
// to ask from; pointers in screen pixels of the 1280 x 720 headless screen, y up.
class ParentalGateTest : public OwnResourcesTest {
 protected:
  void SetUp() override {
    OwnResourcesTest::SetUp();
    const fs::path real = SIZZLE_RESOURCE_DIR;
    fs::create_directories(res() / "Prefabs");
    fs::create_symlink(real / "Prefabs/ParentalGate.json", res() / "Prefabs/ParentalGate.json");
    fs::create_directory_symlink(real / "Shell", res() / "Shell");
  }
  void start(const char* gate) {
    settings["parentalGate"] = gate;
    restart();
    asker = makeCanvas();
  }
  void openLink() {
    ParentalGate::OpenLink(*asker->components().front(), kUrl);
    step();
  }
  void pointer(eng::PointerPhase phase, eng::Vec2 at, int id = 0) { engine->input().pushPointer(phase, id, at); }
  void tapAt(eng::Vec2 at) {
    pointer(eng::PointerPhase::Down, at);
    step();
    pointer(eng::PointerPhase::Up, at);
    step(6);
  }
  ParentalGate* gate() const {
    eng::GameObject* panel = engine->world().Find("ParentalGate");
    return panel ? panel->GetComponent<ParentalGate>() : nullptr;
  }
  eng::Vec2 keyFor(int digit) const {
    for (size_t k = 0; k < gate()->layout().size(); ++k)
      if (gate()->layout()[k] == digit) return eng::TargetFinder::screenPointOf(gate()->keys[k]->gameObject());
    ADD_FAILURE() << "no key shows " << digit;
    return {};
  }
  std::vector<std::string> gateOps() const {
    std::vector<std::string> ops;
    for (const auto& e : trace::only(trace::read(dir / "trace.jsonl"), "gate")) ops.push_back(e["op"]);
    return ops;
  }
  size_t links() const { return trace::only(trace::read(dir / "trace.jsonl"), "link").size(); }
  // A wrong answer to the question shown: the right digits shifted by one.
  void answerWrongly() {
    for (int d : gate()->asked()) tapAt(keyFor((d + 1) % 10));
  }
  void answerRightly() {
    const std::vector<int> asked = gate()->asked();
    for (int d : asked) tapAt(keyFor(d));
  }

  static constexpr const char* kUrl = "https://store.example/rate";
  eng::GameObject* asker = nullptr;
};

TEST_F(ParentalGateTest, TheAskedDigitsTappedOnTheShuffledPadOpenTheLink) {
  start("on");
  openLink();
  ASSERT_NE(gate(), nullptr);
  const std::vector<int> asked = gate()->asked();
  ASSERT_EQ(asked.size(), 3u);
  static const char* const kWords[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
  EXPECT_EQ(gate()->question->text, std::string(kWords[asked[0]]) + ", " + kWords[asked[1]] + ", " + kWords[asked[2]]);
  for (size_t k = 0; k < 10; ++k)  // each key shows the digit it stands for
    EXPECT_EQ(gate()->keys[k]->gameObject().GetComponentInChildren<eng::Text>()->text,
              std::to_string(gate()->layout()[k]));
  engine->time().setTimeScale(0);  // under a dialog that stopped game time
  tapAt(keyFor(asked[0]));
  tapAt(keyFor(asked[1]));
  EXPECT_EQ(links(), 0u);
  // What is left to tap is posted for players told the answer.
  ASSERT_EQ(engine->answers().current().size(), 1u);
  EXPECT_EQ(engine->answers().current()[0]->GetComponentInChildren<eng::Text>()->text, std::to_string(asked[2]));
  tapAt(keyFor(asked[2]));
  ASSERT_EQ(links(), 1u);
  EXPECT_EQ(trace::only(trace::read(dir / "trace.jsonl"), "link")[0]["url"], kUrl);
  EXPECT_EQ(gate(), nullptr);
  EXPECT_TRUE(engine->answers().current().empty());
  EXPECT_EQ(gateOps(), (std::vector<std::string>{"shown", "passed"}));
}

TEST_F(ParentalGateTest, AWrongAnswerShowsAMomentThenANewQuestionOnANewPad) {
  start("on");
  openLink();
  const std::vector<int> firstLayout = gate()->layout();
  const std::vector<int> firstAsked = gate()->asked();
  answerWrongly();
  EXPECT_TRUE(engine->answers().current().empty());  // nothing to complete while the miss shows
  tapAt(keyFor(firstAsked[0]));                      // taps during the miss count for nothing
  EXPECT_EQ(gate()->layout(), firstLayout);
  run(0.8f);
  EXPECT_NE(gate()->layout(), firstLayout);
  EXPECT_EQ(engine->answers().current().size(), 3u);
  answerRightly();
  EXPECT_EQ(links(), 1u);
  EXPECT_EQ(gateOps(), (std::vector<std::string>{"shown", "passed"}));
}

TEST_F(ParentalGateTest, ThreeWrongAnswersOrTheCrossCloseItWithoutALink) {
  const struct {
    const char* name;
    int wrongAnswers;
    bool cross;
  } cases[] = {{"three misses", 3, false}, {"the cross", 0, true}, {"a miss, then the cross", 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    start("on");
    openLink();
    for (int i = 0; i < c.wrongAnswers; ++i) {
      ASSERT_NE(gate(), nullptr);
      answerWrongly();
      run(1.f);
    }
    if (c.cross) tapAt(eng::TargetFinder::screenPointOf(*engine->world().Find("CloseButton")));
    step(2);
    EXPECT_EQ(gate(), nullptr);
    EXPECT_EQ(links(), 0u);
    EXPECT_EQ(gateOps(), (std::vector<std::string>{"shown", "cancelled"}));
  }
}

TEST_F(ParentalGateTest, AfterThreeMissesItRestsAMinuteAcrossReopeningsAndThenAsksAgain) {
  start("on");
  openLink();
  for (int i = 0; i < 3; ++i) {
    answerWrongly();
    run(1.f);
  }
  ASSERT_EQ(gate(), nullptr);
  openLink();  // opened again at once: it rests
  ASSERT_NE(gate(), nullptr);
  EXPECT_EQ(gate()->question->text, gate()->restingText);
  EXPECT_TRUE(engine->answers().current().empty());
  for (int k = 0; k < 10; ++k) tapAt(eng::TargetFinder::screenPointOf(gate()->keys[k]->gameObject()));
  run(57.f);
  EXPECT_EQ(gate()->question->text, gate()->restingText);
  run(2.f);  // the minute is over while it shows
  EXPECT_NE(gate()->question->text, gate()->restingText);
  answerRightly();
  EXPECT_EQ(links(), 1u);
}

TEST_F(ParentalGateTest, RandomTapsScribblesAndHoldsNeverPass) {
  start("on");
  openLink();
  std::mt19937 rng(2027);  // not the engine's own seed, so the hand is no echo of the questions
  std::uniform_real_distribution<float> x(0, 1280), y(0, 720), hold(0.02f, 4.f), pick(0, 1);
  int shown = 1;
  for (int i = 0; i < 400; ++i) {
    if (!gate()) {  // closed by the cross or by misses: a child opens it again
      openLink();
      ++shown;
    }
    eng::Vec2 at{x(rng), y(rng)};
    if (pick(rng) < 0.7f)  // mostly right on a key
      at = eng::TargetFinder::screenPointOf(gate()->keys[static_cast<size_t>(pick(rng) * 9.99f)]->gameObject());
    pointer(eng::PointerPhase::Down, at);
    const float end = pick(rng) < 0.2f ? hold(rng) : 0.1f;  // some held long
    for (float t = 0; t < end; t += 1.f / 60) {
      if (i % 3 == 0) pointer(eng::PointerPhase::Move, {x(rng), y(rng)});     // some scribbled
      if (i % 7 == 0) pointer(eng::PointerPhase::Down, {x(rng), y(rng)}, 1);  // some with a second finger
      step();
    }
    pointer(eng::PointerPhase::Up, at);
    pointer(eng::PointerPhase::Up, at, 1);
    step();
  }
  EXPECT_GT(shown, 3);
  EXPECT_EQ(links(), 0u);
}

TEST_F(ParentalGateTest, WithTheGateOffTheLinkOpensAtOnce) {
  start("off");
  openLink();
  EXPECT_EQ(gate(), nullptr);
  EXPECT_EQ(links(), 1u);
  EXPECT_TRUE(gateOps().empty());
}

}  // namespace
