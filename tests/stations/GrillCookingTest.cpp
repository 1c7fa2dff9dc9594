/*
 * Tests grill cooking at two levels. The built scenes are played from a script of timed steps and
 * judged afterwards by their trace, while the component alone is stepped in a small world and its
 * image colour and sound volume are read directly. Both go through a first side and then a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "shell/Sfx.h"
#include "stations/GrillCooking.h"
#include "support/EngineTest.h"
#include "support/ScriptedRunTest.h"
#include "support/TraceFile.h"

using nlohmann::json;

namespace {

// The grill scenes (built resources): the browning picture over the first side, and the sounds of
// each side.
class GrillScenesCookingTest : public ScriptedRunTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(GrillScenesCookingTest, TheSideOnTopBrownsOverTheFirstSideAndEachSideSizzles) {
  // The dumps fall about 0, 6 and 12.1 seconds after the bar appears, so a picture fading in
  // evenly over 12 seconds reads 0, 0.5 and 1. The tap waits until the hand is shown.
  const auto events = play(GetParam(), R"([
    {"at": 2.2, "drag": "Plate/Meat", "to": "Grill", "duration": 0.6},
    {"wait_active": "ProgressBar", "timeout": 3},
    {"dump": "MeatOnGrill/Cooking"},
    {"after": 6, "dump": "MeatOnGrill/Cooking"},
    {"after": 6.1, "dump": "MeatOnGrill/Cooking"},
    {"wait_active": "Help/Hand", "timeout": 2},
    {"tap": "MeatOnGrill"},
    {"wait_active": "NextButton", "timeout": 13},
    {"after": 1.5, "quit": true}])");
  for (const json& e : trace::only(events, "log")) EXPECT_NE(e["level"], "error") << e.dump();
  const auto dumps = trace::only(events, "dump");
  ASSERT_EQ(dumps.size(), 3u);
  EXPECT_NEAR(dumps[0]["alpha"].get<float>(), 0, 0.01);
  EXPECT_NEAR(dumps[1]["alpha"].get<float>(), 0.5, 0.02);
  EXPECT_NEAR(dumps[2]["alpha"].get<float>(), 1, 1e-4);
  std::vector<std::string> clips;
  for (const json& e : trace::only(events, "sound"))
    if (e["clip"] != "Sounds/pick" && e["clip"] != "Sounds/applause" && e["clip"] != "Sounds/button")
      clips.push_back(e["clip"]);
  // The sizzle is listed once for two sides: its clip must not start again when the meat is
  // turned.
  EXPECT_EQ(clips, (std::vector<std::string>{"Sounds/sear", "Sounds/sizzle", "Sounds/hiss"}));
}

INSTANTIATE_TEST_SUITE_P(Scenes, GrillScenesCookingTest,
                         ::testing::Values("SteakGrillScene", "PattyGrillScene", "ChickenBreastGrillScene",
                                           "ChickenLegGrillScene"),
                         [](const auto& info) { return info.param; });

// GrillCooking on its own: the roasted side's colour and the sizzle's volume follow each side.
class GrillCookingTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine->setDrawing(false);
    eng::GameObject* player = world().CreateObject("Sfx");
    player->AddComponent<eng::AudioSource>();
    player->AddComponent<Sfx>();
    roasted = makeCanvas()->AddComponent<eng::Image>();
    cooking = world().CreateObject("SceneManager")->AddComponent<GrillCooking>();
    cooking->roastedImage = roasted;
    cooking->sizzleSound = eng::AudioClip::silent("Sounds/sizzle", 2);
    cooking->doneTint = {0.8f, 0.6f, 0.4f, 1};
    step();
  }
  // Reads through the source without a null check, so call it only once a side has started.
  float volume() const { return cooking->sizzle()->volume; }

  eng::Image* roasted = nullptr;
  GrillCooking* cooking = nullptr;
};

TEST_F(GrillCookingTest, EachSideStartsLoudAndQuietensWhileTheSecondDeepensTheRoastedSide) {
  cooking->FirstSide(12);
  ASSERT_NE(cooking->sizzle(), nullptr);
  EXPECT_FLOAT_EQ(volume(), cooking->loudVolume);
  run(6);
  EXPECT_NEAR(volume(), (cooking->loudVolume + cooking->quietVolume) / 2, 0.01);
  // 6 + 6.1 seconds passes the side's 12, so the volume has settled and can be compared with its
  // end value.
  run(6.1f);
  EXPECT_FLOAT_EQ(volume(), cooking->quietVolume);
  cooking->SecondSide(12);
  EXPECT_FLOAT_EQ(volume(), cooking->loudVolume);  // the same loop, loud again
  run(6);
  // Half way from white to doneTint: red is (1 + 0.8) / 2 = 0.9 and blue is (1 + 0.4) / 2 = 0.7.
  EXPECT_NEAR(roasted->color.r, 0.9f, 0.01);
  EXPECT_NEAR(roasted->color.b, 0.7f, 0.01);
  run(6.1f);
  EXPECT_FLOAT_EQ(roasted->color.g, 0.6f);
  EXPECT_FLOAT_EQ(roasted->color.a, 1);
  cooking->Done();
  // The extra 0.1 s runs past the end of the fade; by then the source must have stopped, not just
  // play at volume zero.
  run(GrillCooking::kFadeOutSeconds + 0.1f);
  EXPECT_FLOAT_EQ(volume(), 0);
  EXPECT_FALSE(cooking->sizzle()->isPlaying());
}

}  // namespace
