// The steak route played by taps only, by keys only and by one switch only, each against the
// dragged route: the same scenes, sounds, settings and bursts in the same order. And every other
// dish by taps, by keys and by one switch alone, to the final table and home. Scripts under
// tests/routes/.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/runner/cli/Runner.h"
#include "support/EngineTest.h"
#include "support/TraceFile.h"

using nlohmann::json;

namespace {

std::string routeScript(const std::string& name) {
  return std::string(SIZZLE_SOURCE_DIR) + "/tests/routes/" + name + ".json";
}

class PlayModeRoutesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine.reset();  // the runner makes its own engine
  }
  // Plays `args` with fresh settings (`prefs`, JSON) and returns the trace's events; the run must
  // succeed unless `failing`.
  std::vector<json> play(std::vector<std::string> args, const std::string& prefs = "{}", bool failing = false) {
    std::filesystem::remove(dir / "prefs.json");
    std::ofstream(dir / "prefs.json") << prefs;
    for (const std::string& a :
         std::vector<std::string>{"--headless", "--seed", "5", "--prefs", (dir / "prefs.json").string(), "--trace",
                                  (dir / "trace.jsonl").string(), "--snapshots", (dir / "snaps").string()})
      args.push_back(a);
    std::ostringstream out, err;
    const int code = eng::runWithArgs(args, out, err, gameAdNetwork);
    if (failing) EXPECT_NE(code, 0);
    else EXPECT_EQ(code, 0) << err.str();
    return trace::read(dir / "trace.jsonl");
  }
  std::vector<json> playRoute(const std::string& name, const std::string& prefs = "{}", bool failing = false) {
    return play({"run", "--script", routeScript(name)}, prefs, failing);
  }
};

// What the stations did, a line each: scenes loaded, clips started, settings stored, bursts thrown.
std::string stationTrace(const std::vector<json>& events) {
  std::string out;
  for (const json& e : events) {
    const std::string ev = e["ev"];
    if (ev == "scene") out += "scene " + e["name"].get<std::string>() + "\n";
    else if (ev == "sound") out += "sound " + e["clip"].get<std::string>() + "\n";
    else if (ev == "pref") {
      // The settings file given to the run is part of it, not of the route.
      if (e["key"] != "TapToPlace") out += "pref " + e["key"].get<std::string>() + "=" + e["value"].dump() + "\n";
    } else if (ev == "particles") out += "particles " + e["object"].get<std::string>() + "\n";
  }
  // Up to home at the end: a run may go on a frame after it, the demo stops there.
  const std::string home = "scene SelectionScene\n";
  const size_t end = out.rfind(home);
  return end == std::string::npos ? out : out.substr(0, end + home.size());
}

void expectNoErrors(const std::vector<json>& events) {
  for (const json& e : trace::only(events, "log")) EXPECT_NE(e["level"], "error") << e.dump();
}

struct Mode {
  const char* script;
  const char* prefs;
};

TEST_F(PlayModeRoutesTest, TheSteakRouteByTapsKeysOrOneSwitchMatchesTheDraggedRoute) {
  const std::string dragged = stationTrace(play({"demo", "--dish", "steak"}));
  ASSERT_TRUE(dragged.ends_with("scene SelectionScene\n")) << dragged;
  const Mode modes[] = {
      {"SteakTaps", "{}"},
      {"SteakKeys", "{}"},
      // Keys only, with the tap form switched off: the keyboard still lifts and places.
      {"SteakKeys", R"({"ints": {"TapToPlace": 0}})"},
      {"SteakSwitch", R"({"ints": {"SwitchScan": 1}})"},
  };
  for (const Mode& m : modes) {
    SCOPED_TRACE(std::string(m.script) + " " + m.prefs);
    const std::vector<json> events = playRoute(m.script, m.prefs);
    EXPECT_EQ(stationTrace(events), dragged);
    expectNoErrors(events);
    // The highlight shows only for the keys and the switch.
    EXPECT_EQ(trace::only(events, "focus").empty(), std::string(m.script) == "SteakTaps");
  }
}

// With the tap form off, a tap on an item lifts nothing: it is picked up and dropped at once.
TEST_F(PlayModeRoutesTest, TapsPlaceNothingWithTheTapFormOff) {
  const std::vector<json> events = playRoute("SteakTaps", R"({"ints": {"TapToPlace": 0}})", true);
  const auto scenes = trace::only(events, "scene");
  ASSERT_FALSE(scenes.empty());
  EXPECT_EQ(scenes.back()["name"], "HammerScene");  // the route stops at the first station
}

struct DishMode {
  const char* script;  // under tests/routes/
  const char* prefs;
};

class DishByModeTest : public PlayModeRoutesTest, public ::testing::WithParamInterface<DishMode> {};

// Every other dish by taps alone, by keys alone and by one switch alone: to the final table, a
// snapshot there, and home.
TEST_P(DishByModeTest, MakesTheDishToTheFinalTable) {
  const std::vector<json> events = playRoute(GetParam().script, GetParam().prefs);
  std::vector<std::string> scenes;
  for (const json& e : trace::only(events, "scene")) scenes.push_back(e["name"]);
  ASSERT_GE(scenes.size(), 2u);
  EXPECT_EQ(scenes[scenes.size() - 2], "FinalScene");
  EXPECT_EQ(scenes.back(), "SelectionScene");
  EXPECT_EQ(trace::only(events, "file").size(), 1u);
  expectNoErrors(events);
}

constexpr const char* kScan = R"({"ints": {"SwitchScan": 1}})";
INSTANTIATE_TEST_SUITE_P(Routes, DishByModeTest,
                         ::testing::Values(DishMode{"BurgerTaps", "{}"}, DishMode{"BurgerKeys", "{}"},
                                           DishMode{"BurgerSwitch", kScan}, DishMode{"SandwichTaps", "{}"},
                                           DishMode{"SandwichKeys", "{}"}, DishMode{"SandwichSwitch", kScan},
                                           DishMode{"DrumstickTaps", "{}"}, DishMode{"DrumstickKeys", "{}"},
                                           DishMode{"DrumstickSwitch", kScan}),
                         [](const auto& info) { return std::string(info.param.script); });

}  // namespace
