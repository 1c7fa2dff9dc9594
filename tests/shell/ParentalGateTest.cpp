#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "shell/HoldButton.h"
#include "shell/OwnResourcesTest.h"
#include "shell/ParentalGate.h"

namespace {

namespace fs = std::filesystem;

// The game's own gate panel and art on test settings (the gate on or off), a camera and a canvas
// to ask from; pointers in screen pixels of the 1280 x 720 headless screen.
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
  void openLink() { ParentalGate::OpenLink(*asker->components().front(), kUrl); }
  void pointer(eng::PointerPhase phase, eng::Vec2 at, int id = 0) { engine->input().pushPointer(phase, id, at); }
  std::vector<std::string> gateOps() const {
    std::vector<std::string> ops;
    for (const auto& e : trace::only(trace::read(dir / "trace.jsonl"), "gate")) ops.push_back(e["op"]);
    return ops;
  }
  size_t links() const { return trace::only(trace::read(dir / "trace.jsonl"), "link").size(); }
  bool gateShown() const { return engine->world().Find("ParentalGate") != nullptr; }

  static constexpr const char* kUrl = "https://store.example/rate";
  static constexpr eng::Vec2 kButton{640, 350};  // the hold button's centre
  eng::GameObject* asker = nullptr;
};

TEST_F(ParentalGateTest, AHeldButtonOpensTheLinkAndAnythingShorterOpensNothing) {
  start("on");
  openLink();
  step();
  EXPECT_TRUE(gateShown());
  EXPECT_EQ(links(), 0u);
  pointer(eng::PointerPhase::Down, kButton);
  run(2.8f);
  pointer(eng::PointerPhase::Up, kButton);  // let go just short of the end: the ring empties
  step();
  EXPECT_EQ(links(), 0u);
  pointer(eng::PointerPhase::Down, kButton);
  run(3.1f);
  EXPECT_EQ(links(), 1u);
  EXPECT_EQ(trace::only(trace::read(dir / "trace.jsonl"), "link")[0]["url"], kUrl);
  EXPECT_FALSE(gateShown());
  EXPECT_EQ(gateOps(), (std::vector<std::string>{"shown", "passed"}));
}

TEST_F(ParentalGateTest, SlidingOffOrASecondFingerEmptiesTheRingAndTheCrossClosesWithoutALink) {
  start("on");
  openLink();
  step();
  pointer(eng::PointerPhase::Down, kButton);
  run(1.5f);
  pointer(eng::PointerPhase::Move, {kButton.x + 300, kButton.y});
  run(2.f);
  pointer(eng::PointerPhase::Move, kButton);
  run(2.f);  // back on it without lifting: the hold does not start again
  pointer(eng::PointerPhase::Up, kButton);
  pointer(eng::PointerPhase::Down, kButton);
  run(1.5f);
  pointer(eng::PointerPhase::Down, kButton, 1);  // a second finger on it
  run(2.f);
  EXPECT_EQ(links(), 0u);
  auto* hold = engine->world().Find("HoldButton")->GetComponent<HoldButton>();
  EXPECT_EQ(hold->heldFor(), 0);
  pointer(eng::PointerPhase::Up, kButton, 1);
  pointer(eng::PointerPhase::Up, kButton);
  step();
  const eng::Vec2 cross{640 + 300, 360 - 20 - 230};  // y up from the bottom: the card's top right
  pointer(eng::PointerPhase::Down, {cross.x, 720 - cross.y});
  pointer(eng::PointerPhase::Up, {cross.x, 720 - cross.y});
  step(2);
  EXPECT_FALSE(gateShown());
  EXPECT_EQ(links(), 0u);
  EXPECT_EQ(gateOps(), (std::vector<std::string>{"shown", "cancelled"}));
}

TEST_F(ParentalGateTest, RandomTapsAndScribblesNeverPass) {
  start("on");
  openLink();
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> x(0, 1280), y(0, 720), hold(0.02f, 1.2f);
  for (int i = 0; i < 300; ++i) {
    if (!gateShown()) openLink();  // a random tap on the cross closes it: open it again
    eng::Vec2 at{x(rng), y(rng)};
    if (i % 3 == 0) at = kButton + eng::Vec2{x(rng) / 20 - 32, y(rng) / 20 - 18};  // often right on it
    pointer(eng::PointerPhase::Down, at);
    for (float t = 0, end = hold(rng); t < end; t += 1.f / 60) {
      if (i % 2) pointer(eng::PointerPhase::Move, {x(rng), y(rng)});
      step();
    }
    pointer(eng::PointerPhase::Up, at);
    step();
  }
  EXPECT_EQ(links(), 0u);
}

TEST_F(ParentalGateTest, WithTheGateOffTheLinkOpensAtOnce) {
  start("off");
  openLink();
  step();
  EXPECT_FALSE(gateShown());
  EXPECT_EQ(links(), 1u);
  EXPECT_TRUE(gateOps().empty());
}

}  // namespace
