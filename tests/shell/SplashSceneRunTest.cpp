#include <gtest/gtest.h>

#include "support/ScriptedRunTest.h"
#include "support/TraceFile.h"

namespace {
constexpr double kSlack = 3.0 / 60 + 1e-3;  // a chain of routine waits may run a frame late per link
}

class SplashSceneRunTest : public ScriptedRunTest {};

// The runner's app step sends the game away as a phone would: the splash's timeline, its sounds and
// its load of the menu all wait for as long as it was away.
TEST_F(SplashSceneRunTest, SentAwayDuringTheLogoTheSplashGoesOnWhereItWasWhenItComesBack) {
  const auto events = play("SplashScene", R"([
    {"at": 1, "app": "hide"},
    {"after": 5, "app": "show"},
    {"wait_scene": "MainMenuScene", "timeout": 10}
  ])");
  const auto app = trace::only(events, "app");
  ASSERT_EQ(app.size(), 2u);
  EXPECT_EQ(app[0]["op"], "pause");
  EXPECT_NEAR(app[0]["t"].get<double>(), 1, kSlack);
  EXPECT_EQ(app[1]["op"], "resume");
  EXPECT_NEAR(app[1]["t"].get<double>(), 6, kSlack);

  std::vector<double> bounces;
  for (const auto& e : trace::only(events, "sound"))
    if (e["clip"] == "Sounds/bounce") bounces.push_back(e["t"].get<double>());
  ASSERT_EQ(bounces.size(), 3u);
  EXPECT_NEAR(bounces[0], 0.14, kSlack);
  EXPECT_NEAR(bounces[1], 1.07 + 5, kSlack) << "the bounce due during the pause waits for the return";
  EXPECT_NEAR(bounces[2], 2.13 + 5, kSlack);

  const auto scenes = trace::only(events, "scene");
  ASSERT_EQ(scenes.size(), 2u);
  EXPECT_EQ(scenes[1]["name"], "MainMenuScene");
  EXPECT_NEAR(scenes[1]["t"].get<double>(), 3.85 + 5, 2 * kSlack);
}
