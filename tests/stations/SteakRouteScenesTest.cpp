// The steak's hammering and marinating scenes (built resources) played through the runner as a
// child would: each ends with the next button, its sounds and no error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScriptedRunTest.h"
#include "support/TraceFile.h"

using nlohmann::json;

namespace {

class SteakRouteScenesTest : public ScriptedRunTest {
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

TEST_F(SteakRouteScenesTest, HammeringTheSteakStrikesUntilTheBarIsFullThenOffersTheNextButton) {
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

TEST_F(SteakRouteScenesTest, SaltPepperSauceAndRubbingMarinateTheSteakThenOfferTheNextButton) {
  const auto events = play("SteakMarinatingScene", R"([
    {"at": 1.0, "drag": "Salt", "to": "Meat", "duration": 0.6},
    {"after": 4.5, "drag": "Pepper", "to": "Meat", "duration": 0.6},
    {"after": 4.5, "drag": "BBQ Sauce", "to": "Meat", "duration": 0.6},
    {"after": 7.0, "rub": "Meat", "seconds": 8},
    {"wait_active": "NextButton", "timeout": 3},
    {"after": 0.2, "dump": "NextButton"},
    {"quit": true}])");
  expectFinishedWithNextButton(events);
  EXPECT_EQ(count(events, "Sounds/pick"), 3);
  EXPECT_EQ(count(events, "Sounds/click"), 4);  // two sprinkles of each shaker
  EXPECT_EQ(count(events, "Sounds/pop"), 1);    // the sauce
  EXPECT_TRUE(trace::played(events, "Sounds/sizzle"));  // rubbing
  EXPECT_TRUE(trace::played(events, "Sounds/applause"));
}

}  // namespace
