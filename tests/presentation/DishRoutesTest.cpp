// Each finished dish route played end to end by the built-in player, through the runner and its
// trace: from start-up to the final table, a snapshot, and home to the selection menu.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/runner/cli/Runner.h"
#include "support/EngineTest.h"
#include "support/TraceFile.h"

using nlohmann::json;

namespace {

struct Route {
  std::string dish;  // --dish value
  std::string item;  // stored under "Item", and the key the final table marks
  std::vector<std::string> stations;
};

// The scenes a route loads, from start-up to home after the final table.
std::vector<std::string> scenesOf(const Route& r) {
  std::vector<std::string> expected = {"SplashScene", "MainMenuScene", "SelectionScene"};
  for (const std::string& s : r.stations) {
    expected.push_back("LoadingScene");
    expected.push_back(s);
  }
  for (const char* s : {"LoadingScene", "DressingScene", "LoadingScene", "FinalScene", "SelectionScene"})
    expected.push_back(s);
  return expected;
}

const Route kSteak{"steak", "Steak", {"HammerScene", "SteakMarinatingScene", "SteakGrillScene"}};

class DishRoutesTest : public EngineTest, public ::testing::WithParamInterface<Route> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine.reset();  // the runner makes its own engine
  }
  int runner(const std::vector<std::string>& args, std::string& out, bool ownSnapshots = true) {
    std::vector<std::string> all = args;
    for (const std::string& a :
         std::vector<std::string>{"--headless", "--seed", "5", "--prefs", (dir / "prefs.json").string(), "--trace",
                                  (dir / "trace.jsonl").string()})
      all.push_back(a);
    if (ownSnapshots) all.insert(all.end(), {"--snapshots", (dir / "snaps").string()});
    std::ostringstream o, err;
    const int code = eng::runWithArgs(all, o, err, gameAdNetwork);
    out = o.str();
    EXPECT_EQ(code, 0) << err.str();
    return code;
  }
};

TEST_P(DishRoutesTest, PlaysFromStartUpToTheFinalTableAndMarksTheDishDone) {
  const Route& r = GetParam();
  std::string out;
  ASSERT_EQ(runner({"demo", "--dish", r.dish}, out), 0);
  const auto events = trace::read(dir / "trace.jsonl");

  const std::vector<std::string> expected = scenesOf(r);
  std::vector<std::string> scenes;
  std::string printed;
  for (const json& e : trace::only(events, "scene")) {
    scenes.push_back(e["name"]);
    printed += "scene: " + e["name"].get<std::string>() + "\n";
  }
  EXPECT_EQ(scenes, expected);
  // Each finished station throws its confetti with full motion.
  EXPECT_FALSE(trace::only(events, "particles").empty());
  for (const json& e : trace::only(events, "log")) EXPECT_NE(e["level"], "error") << e.dump();

  // The settings as the final table leaves them, before home goes back to the selection menu.
  std::map<std::string, json> atFinal;
  bool inFinal = false;
  for (const json& e : events) {
    if (e["ev"] == "scene") inFinal = e["name"] == "FinalScene";
    if (e["ev"] == "pref" && (inFinal || e["key"] == "Item")) atFinal[e["key"]] = e["value"];
  }
  EXPECT_EQ(atFinal["Item"], r.item);
  EXPECT_EQ(atFinal[r.item], 1);
  EXPECT_EQ(atFinal["isFromGamePlay"], 0);

  // It printed every scene and where the snapshot went, and the snapshot is a JPEG there.
  const auto files = trace::only(events, "file");
  ASSERT_EQ(files.size(), 1u);
  const std::string snapshot = files[0]["path"];
  EXPECT_EQ(snapshot.rfind((dir / "snaps").string(), 0), 0u) << snapshot;
  EXPECT_NE(out.find(printed.substr(0, printed.find("FinalScene"))), std::string::npos) << out;
  EXPECT_NE(out.find("saved: " + snapshot + "\n"), std::string::npos) << out;
  std::ifstream jpeg(snapshot, std::ios::binary);
  EXPECT_EQ(jpeg.get(), 0xFF);
  EXPECT_EQ(jpeg.get(), 0xD8);

  // The next visit to the selection menu, after a restart, shows this dish's done badge only.
  std::ofstream(dir / "look.json") << R"([{"after": 0.5, "dump": "Menu/Steak/Done"},
    {"dump": "Menu/Burger/Done"}, {"dump": "Menu/Sandwich/Done"}, {"dump": "Menu/Drumstick/Done"}, "quit"])";
  ASSERT_EQ(runner({"run", "--scene", "SelectionScene", "--script", (dir / "look.json").string()}, out), 0);
  for (const json& d : trace::only(trace::read(dir / "trace.jsonl"), "dump")) {
    const bool mine = d["object"] == "Menu/" + r.item + "/Done";
    EXPECT_EQ(d["active"].get<bool>(), mine) << d["object"];
  }
}

// Without --snapshots the demo's snapshot goes to a folder of its own in the temporary folder,
// never into the player's pictures.
TEST_F(DishRoutesTest, TheDemoKeepsItsSnapshotsOutOfTheGallery) {
  const std::string home = (dir / "home").string();
  const char* old = std::getenv("HOME");
  const std::string saved = old ? old : "";
  setenv("HOME", home.c_str(), 1);
  std::string out;
  const int code = runner({"demo", "--dish", "drumstick"}, out, false);
  setenv("HOME", saved.c_str(), 1);
  ASSERT_EQ(code, 0);
  const auto files = trace::only(trace::read(dir / "trace.jsonl"), "file");
  ASSERT_EQ(files.size(), 1u);
  const std::filesystem::path snapshot = files[0]["path"].get<std::string>();
  EXPECT_EQ(snapshot.parent_path().parent_path(), std::filesystem::temp_directory_path()) << snapshot;
  EXPECT_EQ(snapshot.parent_path().filename().string().rfind("sizzle-demo-snapshots-", 0), 0u) << snapshot;
  EXPECT_TRUE(std::filesystem::exists(snapshot));
  EXPECT_FALSE(std::filesystem::exists(home));
  EXPECT_NE(out.find("saved: " + snapshot.string() + "\n"), std::string::npos) << out;
  std::filesystem::remove_all(snapshot.parent_path());
}

// Calm motion, asked for by the stored setting, plays the same route to the final table without a
// single burst of particles.
TEST_F(DishRoutesTest, CalmMotionPlaysTheSteakRouteWithoutAnyBurst) {
  std::ofstream(dir / "prefs.json") << R"({"ints": {"ReducedMotion": 1}})";
  std::string out;
  ASSERT_EQ(runner({"demo", "--dish", kSteak.dish}, out), 0);
  const auto events = trace::read(dir / "trace.jsonl");
  std::vector<std::string> scenes;
  for (const json& e : trace::only(events, "scene")) scenes.push_back(e["name"]);
  EXPECT_EQ(scenes, scenesOf(kSteak));
  EXPECT_EQ(trace::only(events, "particles").size(), 0u) << trace::only(events, "particles")[0].dump();
  EXPECT_EQ(trace::only(events, "file").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Dishes, DishRoutesTest,
    ::testing::Values(
        kSteak,
        Route{"burger", "Burger", {"MinceMixingScene", "PattyMakingScene", "PattyGrillScene", "BurgerStackingScene"}},
        Route{"sandwich",
              "Sandwich",
              {"ChickenBreastMarinatingScene", "ChickenBreastGrillScene", "SandwichStackingScene"}},
        Route{"drumstick", "Drumstick", {"ChickenLegMarinatingScene", "ChickenLegGrillScene"}}),
    [](const auto& info) { return info.param.item; });

}  // namespace
