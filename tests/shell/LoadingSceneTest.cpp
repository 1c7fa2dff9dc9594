#include "platform/render/Texture.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "services/Constants.h"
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

// The bar under the indicator fills evenly over the whole stay and is full as the next scene loads.
TEST_F(LoadingSceneTest, TheBarFillsOverTheStayAndIsFullAsTheNextSceneLoads) {
  load("SelectionScene", false);
  eng::GameObject* fill = world().Find("Canvas/ProgressBar/FillMask/Fill");
  eng::GameObject* marker = world().Find("Canvas/ProgressBar/Marker");
  ASSERT_TRUE(fill && marker);
  EXPECT_FLOAT_EQ(fill->transform().localPosition().x, -418);
  runUntil(4.05 / 2);
  EXPECT_NEAR(fill->transform().localPosition().x, -209, 3);
  EXPECT_NEAR(marker->transform().localPosition().x, 0, 3);
  runUntil(4.05 - kFrame / 2);
  EXPECT_NEAR(fill->transform().localPosition().x, 0, 2);
  EXPECT_NEAR(marker->transform().localPosition().x, 209, 2);
  EXPECT_EQ(engine->scenes().activeSceneName(), "LoadingScene");
}

TEST_F(LoadingSceneTest, AStepThatAsksForNoAdAfterOneThatDidGetsNone) {
  load("SelectionScene", true);
  run(4.2f);
  // The next step does not touch the flag: the loading scene cleared it.
  load("SelectionScene", Constants::showAdOnLoad);
  EXPECT_FALSE(Constants::showAdOnLoad);
}

TEST_F(LoadingSceneTest, AMissingOrUnsetTargetLeadsBackToAMenuInsteadOfADeadEnd) {
  const struct {
    const char* target;
    const char* goesTo;
    double at;  // seconds after the loading screen starts
    int failedLoads;
  } cases[] = {
      // The error line at 4.05 s, then back to the dishes a second later.
      {"NoSuchStationScene", "SelectionScene", 5.05, 1},
      // No next scene set: started on its own, the screen leads to the main menu.
      {"", "MainMenuScene", 4.05, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    restartEngine();
    logLines.clear();
    load(c.target, true);
    runUntil(c.at - 0.1);
    EXPECT_EQ(engine->scenes().activeSceneName(), "LoadingScene");
    runUntil(c.at + 0.1);
    EXPECT_EQ(engine->scenes().activeSceneName(), c.goesTo);
    const auto loads = events("scene");
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_NEAR(loads[1]["t"].get<double>(), c.at, 3 * kFrame);
    int failedLoads = 0;
    for (const auto& line : logged(eng::Log::Level::Error))
      failedLoads += line.find("could not be loaded") != std::string::npos;
    EXPECT_EQ(failedLoads, c.failedLoads);
    EXPECT_FALSE(Constants::showAdOnLoad);
    run(1.5f);  // where it went, it stays
    EXPECT_EQ(events("scene").size(), 2u);
  }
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
  EXPECT_FALSE(world().Find("NativeAdPanel"));  // no ads manager: the native ad's panel stays hidden
}

}  // namespace
