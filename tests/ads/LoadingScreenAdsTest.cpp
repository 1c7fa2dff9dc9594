#include <string>

#include "ads/AdsTest.h"
#include "platform/input/Input.h"
#include "platform/services/App.h"
#include "platform/time/Time.h"
#include "services/Constants.h"
#include "services/GrownUp.h"
#include "support/ScreenBox.h"

namespace {

// Whatever the interstitial does, the loading screen keeps its 4.05 s and its next scene.
TEST_F(AdsTest, TheLoadingScreenKeepsItsTimeAndTargetWhateverTheInterstitialDoes) {
  const struct {
    const char* name;
    std::map<std::string, std::string> settings;
    int shows;
  } cases[] = {
      {"loaded", {}, 1},
      {"no fill", {{"adInterstitialFill", "off"}}, 0},
      {"failed", {{"adInterstitialFailure", "Network timed out"}}, 0},
      {"still loading", {{"adInterstitialLoadSeconds", "30"}}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    restart(c.settings);
    makeManager();
    run(1);
    Constants::sceneToLoad = "SelectionScene";
    Constants::showAdOnLoad = true;
    const double start = engine->time().time();
    ASSERT_TRUE(engine->scenes().LoadSceneNow("LoadingScene"));
    run(4.3f);
    const auto loads = events("scene");
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[1]["name"], "SelectionScene");
    // The tolerance is three frames of a sixtieth, 0.05 s, so the second load may come 4.00 to
    // 4.10 s after the start.
    EXPECT_NEAR(loads[1]["t"].get<double>() - start, 4.05, 3.0 / 60);
    EXPECT_FALSE(Constants::showAdOnLoad);
    EXPECT_EQ(adCount("show", "interstitial"), c.shows);
  }
}

// A grown-up who answers the gate that a tap on the native ad opened keeps the loading screen,
// and their answer, until the gate closes; the screen then goes on as it would have.
TEST_F(AdsTest, AGateOpenedFromTheNativeAdHoldsTheLoadingScreenUntilItCloses) {
  makeManager();
  run(1);
  Constants::sceneToLoad = "SelectionScene";
  Constants::showAdOnLoad = true;
  ASSERT_TRUE(engine->scenes().LoadSceneNow("LoadingScene"));
  run(1);
  eng::GameObject* action = world().Find("NativeAdPanel/CallToAction/Text");
  ASSERT_NE(action, nullptr) << "the native ad shows";
  const eng::Rect box = screenBox(action->transform());
  const eng::Vec2 at{box.x + box.w / 2, engine->app().screenHeight() - (box.y + box.h / 2)};
  engine->input().pushPointer(eng::PointerPhase::Down, 0, at);
  step();
  engine->input().pushPointer(eng::PointerPhase::Up, 0, at);
  run(6);
  EXPECT_EQ(engine->scenes().activeSceneName(), "LoadingScene");
  ASSERT_EQ(events("gate").size(), 1u);
  EXPECT_TRUE(passParentalGate(world())) << "the gate is still up";
  run(0.5f);
  EXPECT_EQ(engine->scenes().activeSceneName(), "SelectionScene");
  EXPECT_EQ(events("link").size(), 1u) << "the grown-up's answer opened the link";
  EXPECT_EQ(adCount("show", "interstitial"), 1) << "the screen went on as it would have";
}

// A step whose scene cannot load leads back to the dishes a second later; the child must not find
// an ad over them for a step that never came.
TEST_F(AdsTest, AStepWhoseSceneCannotLoadGetsNoInterstitial) {
  for (const char* target : {"NoSuchStationScene", "BrokenScene"}) {
    SCOPED_TRACE(target);
    restart();
    std::ofstream(res() / "Scenes" / "BrokenScene.json") << R"({ "version": 1, "objects": [ {)";
    makeManager();
    run(1);
    Constants::sceneToLoad = target;
    Constants::showAdOnLoad = true;
    ASSERT_TRUE(engine->scenes().LoadSceneNow("LoadingScene"));
    run(5.5f);
    EXPECT_EQ(engine->scenes().activeSceneName(), "SelectionScene");
    EXPECT_EQ(adCount("show", "interstitial"), 0);
    EXPECT_EQ(world().Find("HouseInterstitial"), nullptr);
    EXPECT_FALSE(Constants::showAdOnLoad);
  }
}

}  // namespace
