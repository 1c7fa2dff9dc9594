#include "platform/render/Texture.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "shell/Constants.h"
#include "shell/LoadingScene.h"
#include "shell/ShellTest.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// The real loading scene from the built resources.
class LoadingSceneTest : public ShellTest {
 protected:
  void load(const std::string& target, bool showAd) {
    Constants::sceneToLoad = target;
    Constants::showAdOnLoad = showAd;
    ASSERT_TRUE(engine->scenes().LoadSceneNow("LoadingScene"));
  }
  void runUntil(double t) {
    while (engine->time().time() < t) step();
  }
};

class LoadingTimingTest : public LoadingSceneTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LoadingTimingTest, StaysFourSecondsClearsTheAdRequestThenLoadsTheTarget) {
  load("SelectionScene", GetParam());
  runUntil(3.95);
  EXPECT_EQ(Constants::showAdOnLoad, GetParam());
  EXPECT_EQ(engine->scenes().activeSceneName(), "LoadingScene");
  runUntil(4.0 + 3 * kFrame);
  EXPECT_FALSE(Constants::showAdOnLoad);
  EXPECT_EQ(engine->scenes().activeSceneName(), "LoadingScene");
  runUntil(4.2);
  EXPECT_EQ(engine->scenes().activeSceneName(), "SelectionScene");
  const auto loads = events("scene");
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_NEAR(loads[1]["t"].get<double>(), 4.05, 3 * kFrame);
  EXPECT_EQ(Constants::sceneToLoad, "SelectionScene");  // kept until set again
}

INSTANTIATE_TEST_SUITE_P(AdRequested, LoadingTimingTest, ::testing::Bool());

TEST_F(LoadingSceneTest, AStepThatAsksForNoAdAfterOneThatDidGetsNone) {
  load("SelectionScene", true);
  run(4.2f);
  // The next step does not touch the flag: the loading scene cleared it.
  load("SelectionScene", Constants::showAdOnLoad);
  EXPECT_FALSE(Constants::showAdOnLoad);
}

TEST_F(LoadingSceneTest, AMissingTargetLogsOneErrorAndLeavesTheLoadingScreen) {
  load("NoSuchStationScene", true);
  run(4.5f);
  EXPECT_EQ(engine->scenes().activeSceneName(), "LoadingScene");
  int errors = 0;
  for (const auto& line : logged(eng::Log::Level::Error))
    errors += line.find("NoSuchStationScene") != std::string::npos;
  EXPECT_EQ(errors, 1);
  EXPECT_FALSE(Constants::showAdOnLoad);
}

TEST_F(LoadingSceneTest, TheIndicatorCyclesItsEightFramesAtThreeASecond) {
  load("SelectionScene", false);
  auto* image = world().Find("Loading")->GetComponent<eng::Image>();
  std::vector<std::string> shown;
  for (int i = 0; i < 10; ++i) {
    runUntil(0.17 + i / 3.0);
    shown.push_back(image->sprite->path());
  }
  for (int i = 0; i < 10; ++i) EXPECT_EQ(shown[i], "Shell/Loading/" + std::to_string(i % 8 + 1)) << i;
  EXPECT_FALSE(world().Find("NativeAdPlace"));  // the ad's place waits, hidden
}

}  // namespace
