// The station scenes (built resources) played through the runner as a child would: each ends with
// the next button, its sounds and no error, and its next button leads to the scene of its route.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScriptedRunTest.h"
#include "support/TraceFile.h"

using nlohmann::json;

namespace {

class StationScenesTest : public ScriptedRunTest {
 protected:
  // The run reached its last step, the next button was dumped active and nothing logged an error.
  static void expectFinishedWithNextButton(const std::vector<json>& events) {
    const auto dumps = trace::only(events, "dump");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_TRUE(dumps[0]["active"].get<bool>());
    EXPECT_FALSE(trace::only(events, "quit").empty());
    for (const json& e : trace::only(events, "log")) EXPECT_NE(e["level"], "error") << e.dump();
  }
  static int count(const std::vector<json>& events, const std::string& clip) {
    int n = 0;
    for (const json& e : trace::only(events, "sound")) n += e["clip"] == clip;
    return n;
  }
};

TEST_F(StationScenesTest, HammeringTheSteakStrikesUntilTheBarIsFullThenOffersTheNextButton) {
  const auto events = play("HammerScene", R"([
    {"at": 1.0, "drag": "Hammer", "to": "Steak", "duration": 0.6},
    {"wait_active": "NextButton", "timeout": 18},
    {"after": 0.2, "dump": "NextButton"},
    {"quit": true}])");
  expectFinishedWithNextButton(events);
  EXPECT_TRUE(trace::played(events, "Sounds/pick"));
  EXPECT_EQ(count(events, "Sounds/thump"), 11);  // a strike every 1.5 s over the 15 s bar
  EXPECT_TRUE(trace::played(events, "Sounds/applause"));
  EXPECT_FALSE(trace::played(events, "Sounds/drop"));  // the locked hammer's release is silent
}

struct StationCase {
  std::string scene;
  std::string next;  // the scene its next button leads to
};

class MarinatingScenesTest : public StationScenesTest, public ::testing::WithParamInterface<StationCase> {};

TEST_P(MarinatingScenesTest, SaltPepperSauceAndRubbingMarinateTheMeatThenOfferTheNextButton) {
  const auto events = play(GetParam().scene, R"([
    {"at": 1.0, "drag": "Salt", "to": "Meat", "duration": 0.6},
    {"after": 4.5, "drag": "Pepper", "to": "Meat", "duration": 0.6},
    {"after": 4.5, "drag": "BBQ Sauce", "to": "Meat", "duration": 0.6},
    {"after": 7.0, "rub": "Meat", "seconds": 8},
    {"wait_active": "NextButton", "timeout": 3},
    {"after": 0.2, "dump": "NextButton"},
    {"quit": true}])");
  expectFinishedWithNextButton(events);
  EXPECT_EQ(count(events, "Sounds/pick"), 3);
  EXPECT_EQ(count(events, "Sounds/shake"), 4);       // two sprinkles of each shaker
  EXPECT_EQ(count(events, "Sounds/pour"), 1);        // the sauce
  EXPECT_TRUE(trace::played(events, "Sounds/rub"));  // rubbing
  EXPECT_TRUE(trace::played(events, "Sounds/applause"));
}

INSTANTIATE_TEST_SUITE_P(Scenes, MarinatingScenesTest,
                         ::testing::Values(StationCase{"SteakMarinatingScene", "SteakGrillScene"},
                                           StationCase{"ChickenBreastMarinatingScene", "ChickenBreastGrillScene"},
                                           StationCase{"ChickenLegMarinatingScene", "ChickenLegGrillScene"}),
                         [](const auto& info) { return info.param.scene; });

class GrillScenesTest : public StationScenesTest, public ::testing::WithParamInterface<StationCase> {
 protected:
  // Drops the meat on the grill, flips it at the hint, waits for the next button, then `ending`.
  std::vector<json> grillThen(const std::string& ending) {
    return play(GetParam().scene, R"([
      {"at": 2.2, "drag": "Plate/Meat", "to": "Grill", "duration": 0.6},
      {"wait_active": "Help/Hand", "timeout": 15},
      {"after": 0.3, "tap": "MeatOnGrill"},
      {"wait_active": "NextButton", "timeout": 13},)" +
                                      ending + "]");
  }
};

TEST_P(GrillScenesTest, TheMeatGrillsOnBothSidesThenTheNextButtonLeadsOnWithAnInterstitial) {
  const auto events = grillThen(R"({"after": 0.2, "dump": "NextButton"}, {"quit": true})");
  expectFinishedWithNextButton(events);
  EXPECT_TRUE(trace::played(events, "Sounds/sizzle"));
  EXPECT_TRUE(trace::played(events, "Sounds/applause"));
}

// The next button goes through the loading screen to the route's next scene: the plating, or the
// burger's and the sandwich's stacking.
TEST_P(GrillScenesTest, NextLeadsThroughTheLoadingScreenToTheRoutesNextScene) {
  const auto events = grillThen(R"({"after": 1.0, "tap": "NextButton"}, {"after": 4.5, "quit": true})");
  std::vector<std::string> scenes;
  for (const json& e : trace::only(events, "scene")) scenes.push_back(e["name"]);
  EXPECT_EQ(scenes, (std::vector<std::string>{GetParam().scene, "LoadingScene", GetParam().next}));
  for (const json& e : trace::only(events, "log")) EXPECT_NE(e["level"], "error") << e.dump();
}

INSTANTIATE_TEST_SUITE_P(Scenes, GrillScenesTest,
                         ::testing::Values(StationCase{"SteakGrillScene", "DressingScene"},
                                           StationCase{"ChickenBreastGrillScene", "SandwichStackingScene"},
                                           StationCase{"ChickenLegGrillScene", "DressingScene"},
                                           StationCase{"PattyGrillScene", "BurgerStackingScene"}),
                         [](const auto& info) { return info.param.scene; });

}  // namespace
