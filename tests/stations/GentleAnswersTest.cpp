// The gentle answers of the station scenes (built resources), played through the runner: a press
// on an item whose turn has not come, and a tap on the food or the menu's mascot where there is
// nothing to do, change nothing but the picture and the sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ScriptedRunTest.h"
#include "support/TraceFile.h"

using nlohmann::json;

namespace {

class GentleAnswersTest : public ScriptedRunTest {
 protected:
  static int count(const std::vector<json>& events, const std::string& clip) {
    int n = 0;
    for (const json& e : trace::only(events, "sound")) n += e["clip"] == clip;
    return n;
  }
  static void expectSamePlace(const json& before, const json& after) {
    for (const char* key : {"active", "position", "anchoredPosition", "scale", "rotation", "sprite"})
      EXPECT_EQ(before.value(key, json()), after.value(key, json())) << key;  // a picture-less object has no sprite
  }
  static void expectNoError(const std::vector<json>& events) {
    for (const json& e : trace::only(events, "log")) EXPECT_NE(e["level"], "error") << e.dump();
  }
};

struct OutOfTurnCase {
  std::string scene;
  std::string early;  // an item whose turn has not come
  std::string first;  // the item in turn, and where it goes
  std::string dish;
};

class OutOfTurnTest : public GentleAnswersTest, public ::testing::WithParamInterface<OutOfTurnCase> {};

// Pressed out of turn, the item wags and is back at its exact place, the not-yet clip sounds, the
// hand shows the way from the item in turn at once, nothing is picked up, and the item in turn
// then does its step as if nothing had happened (its two sprinkles).
TEST_P(OutOfTurnTest, APressWagsTheItemSaysNotYetAndPointsAtTheItemInTurn) {
  const OutOfTurnCase& c = GetParam();
  const auto events = play(c.scene, R"([
    {"at": 4.0, "dump": ")" + c.early + R"("},
    {"dump": "Help/Hand"},
    {"tap": ")" + c.early + R"("},
    {"after": 0.05, "dump": "Help/Hand"},
    {"after": 0.05, "dump": ")" + c.early +
                                        R"("},
    {"after": 0.6, "dump": ")" + c.early +
                                        R"("},
    {"drag": ")" + c.first + R"(", "to": ")" +
                                        c.dish + R"(", "duration": 0.6},
    {"after": 3.0, "quit": true}])");
  expectNoError(events);
  const auto dumps = trace::only(events, "dump");
  ASSERT_EQ(dumps.size(), 5u);
  EXPECT_FALSE(dumps[1]["active"].get<bool>());  // between two rounds of the first hint
  EXPECT_TRUE(dumps[2]["active"].get<bool>());   // pointing again, at once
  EXPECT_NE(dumps[3]["rotation"], dumps[0]["rotation"]);
  expectSamePlace(dumps[0], dumps[4]);
  EXPECT_EQ(count(events, "Sounds/notyet"), 1);
  EXPECT_EQ(count(events, "Sounds/pick"), 1);  // the item in turn only
  EXPECT_EQ(count(events, "Sounds/shake"), 2);
}

INSTANTIATE_TEST_SUITE_P(Stations, OutOfTurnTest,
                         ::testing::Values(OutOfTurnCase{"SteakMarinatingScene", "Pepper", "Salt", "Meat"},
                                           OutOfTurnCase{"ChickenBreastMarinatingScene", "BBQ Sauce", "Salt", "Meat"},
                                           OutOfTurnCase{"ChickenLegMarinatingScene", "Pepper", "Salt", "Meat"},
                                           OutOfTurnCase{"MinceMixingScene", "Egg", "Salt", "Bowl"},
                                           OutOfTurnCase{"MinceMixingScene", "Spoon", "Salt", "Bowl"}),
                         [](const auto& info) {
                           std::string name = info.param.scene + "_" + info.param.early;
                           std::erase(name, ' ');
                           return name;
                         });

struct HopCase {
  std::string scene;
  std::string before;  // steps that bring the scene to a moment where a tap on the food does nothing
  std::string food;
};

class HappyHopTest : public GentleAnswersTest, public ::testing::WithParamInterface<HopCase> {};

// The food hops up and lands exactly where it was, with the happy clip.
TEST_P(HappyHopTest, ATapWithNothingToDoHopsTheFoodAndLandsItWhereItWas) {
  const HopCase& c = GetParam();
  const auto events = play(c.scene, "[" + c.before + R"(
    {"after": 0.5, "dump": ")" + c.food +
                                        R"("},
    {"tap": ")" + c.food + R"("},
    {"after": 0.15, "dump": ")" + c.food +
                                        R"("},
    {"after": 0.5, "dump": ")" + c.food +
                                        R"("},
    {"quit": true}])");
  expectNoError(events);
  const auto dumps = trace::only(events, "dump");
  ASSERT_EQ(dumps.size(), 3u);
  EXPECT_GT(dumps[1]["position"][1].get<float>(), dumps[0]["position"][1].get<float>());
  expectSamePlace(dumps[0], dumps[2]);
  EXPECT_EQ(count(events, "Sounds/happy"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Stations, HappyHopTest,
    ::testing::Values(HopCase{"HammerScene", R"({"at": 1.0, "wait_active": "Hammer"},)", "Steak"},
                      HopCase{"SteakMarinatingScene", R"({"at": 1.0, "wait_active": "Meat"},)", "Meat"},
                      HopCase{"SteakGrillScene",
                              R"({"at": 2.2, "drag": "Plate/Meat", "to": "Grill", "duration": 0.6},
                                 {"wait_active": "ProgressBar", "timeout": 3},)",
                              "MeatOnGrill"},
                      HopCase{"HammerScene",
                              R"({"at": 1.0, "drag": "Hammer", "to": "Steak", "duration": 0.6},
                                 {"wait_active": "NextButton", "timeout": 18},)",
                              "Steak"},
                      HopCase{"MinceMixingScene", R"({"at": 1.0, "wait_active": "Salt"},)", "BowlArea"},
                      HopCase{"MainMenuScene", R"({"at": 0.8, "tap": "AcceptButton", "optional": true},)", "Title"}),
    [](const auto& info) {
      return info.param.scene + (info.param.before.find("NextButton") != std::string::npos ? "_Done" : "");
    });

}  // namespace
