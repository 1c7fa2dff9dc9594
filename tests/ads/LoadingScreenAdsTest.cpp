/*
 * Runs the loading screen under four interstitial outcomes and checks that its duration and its
 * target scene stay the same. Each case restarts the engine with its own settings, so the scene
 * events and ad counts it reads belong to that case alone.
 */
#include <string>

#include "ads/AdsTest.h"
#include "platform/time/Time.h"
#include "shell/Constants.h"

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

}  // namespace
