#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Texture.h"
#include "platform/services/Resources.h"
#include "platform/ui/Image.h"
#include "services/Sfx.h"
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
    // The cooking's own sounds: not the pick-up, the praise for the finished step or the button.
    if (e["clip"] != "Sounds/pick" && e["clip"] != "Sounds/applause" && e["clip"] != "Sounds/button" &&
        e["clip"].get<std::string>().rfind("Sounds/cheer", 0) != 0)
      clips.push_back(e["clip"]);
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

// The meats' pictures on the grill (built resources): each starts from its raw or marinated look
// and gets darker over the first side (the browning picture) and again over the second (the
// grilled picture under the done tint). Brightness is the mean luma, 0..255, over the start
// picture's painted part, so a drumstick's bone does not count.
struct GrillLook {
  const char* meat;
  const char* start;  // the look on top when the meat goes on the grill
};

class GrillLooksTest : public EngineTest, public ::testing::WithParamInterface<GrillLook> {
 protected:
  double luma(const std::string& path, const eng::Sprite& mask, eng::Color tint = {1, 1, 1, 1}) {
    const eng::SpritePtr sprite = engine->resources().sprite(path);
    EXPECT_TRUE(sprite && sprite->texture()) << path;
    if (!sprite || !sprite->texture() || !mask.texture()) return 0;
    SDL_Surface *s = sprite->texture()->surface(), *m = mask.texture()->surface();
    const eng::Rect px = sprite->pixels(), mpx = mask.pixels();
    EXPECT_EQ(px.w, mpx.w) << path;
    EXPECT_EQ(px.h, mpx.h) << path;
    const auto at = [](SDL_Surface* surface, eng::Rect r, int x, int y) {
      return static_cast<const Uint8*>(surface->pixels) + (static_cast<int>(r.y) + y) * surface->pitch +
             (static_cast<int>(r.x) + x) * 4;
    };
    double sum = 0;
    int n = 0;
    for (int y = 0; y < static_cast<int>(std::min(px.h, mpx.h)); ++y)
      for (int x = 0; x < static_cast<int>(std::min(px.w, mpx.w)); ++x) {
        if (at(m, mpx, x, y)[3] <= 127) continue;
        const Uint8* p = at(s, px, x, y);
        sum += 0.299 * p[0] * tint.r + 0.587 * p[1] * tint.g + 0.114 * p[2] * tint.b;
        ++n;
      }
    return n ? sum / n : 0;
  }
};

TEST_P(GrillLooksTest, TheMeatGetsDarkerOverEachSide) {
  const std::string meat = std::string("Station/Meat/") + GetParam().meat + "/";
  const eng::SpritePtr start = engine->resources().sprite(meat + GetParam().start);
  ASSERT_TRUE(start);
  const double raw = luma(meat + GetParam().start, *start), firstSide = luma(meat + "Cooking", *start);
  const double done = luma(meat + "Grilled", *start, GrillCooking{}.doneTint);
  EXPECT_LT(firstSide, raw * 0.92) << "the first side lightens the meat";
  EXPECT_LT(done, firstSide) << "the second side lightens the meat";
}

INSTANTIATE_TEST_SUITE_P(Meats, GrillLooksTest,
                         ::testing::Values(GrillLook{"Patty", "Raw"}, GrillLook{"Breast", "MarinadeLayer"},
                                           GrillLook{"Leg", "MarinadeLayer"}),
                         [](const auto& info) { return std::string(info.param.meat); });

}  // namespace
