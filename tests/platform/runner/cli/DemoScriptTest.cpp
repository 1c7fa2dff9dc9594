/*
 * Writes small folders of demo scripts and checks how they are joined into one list of steps, and
 * how faults in them are reported. Two functions are under test: demoScript, which builds the
 * steps for a chosen dish or returns nothing with an error text, and checkDemoScripts, which
 * collects faults from an assets folder. Both work from an order file that lists the dishes, a
 * Start script and one script for each dish. The fixture rebuilds its folder on each call, so a
 * case sees only the files it names.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/runner/cli/DemoScript.h"
#include "platform/scene/SceneLoader.h"
#include "platform/services/Resources.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// A resource folder holding only the demo scripts a case gives: name -> JSON text.
class DemoScriptTest : public EngineTest {
 protected:
  // Returns the composed steps, or nothing with the reason left in the error member.
  std::optional<std::vector<ScriptStep>> compose(const std::map<std::string, std::string>& scripts,
                                                 const std::string& dish) {
    const auto root = dir / "res";
    // Scripts of an earlier call must go, or a case about a missing file would find the old one.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Demo");
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // resources are opened.
    for (const auto& [name, text] : scripts) std::ofstream(root / "Demo" / (name + ".json")) << text;
    Resources resources(root.string());
    error.clear();
    return demoScript(resources, dish, error);
  }
  // The scene names of the wait_scene steps, which tell the pieces apart.
  static std::vector<std::string> waits(const std::vector<ScriptStep>& steps) {
    std::vector<std::string> names;
    // Each script in kScripts waits for a scene of its own, so the names show which scripts were
    // joined and in what order.
    for (const ScriptStep& s : steps)
      if (s.op == StepOp::WaitScene) names.push_back(s.text);
    return names;
  }
  std::string error;
};

// The order lists a dish without a route (Burger), which "all" passes over.
const std::map<std::string, std::string> kScripts = {
    {"order", R"(["Steak", "Burger", "Drumstick"])"},
    {"Start", R"([{"wait_scene": "Menu"}])"},
    {"Steak", R"([{"wait_scene": "SteakEnd"}])"},
    {"Drumstick", R"([{"wait_scene": "DrumstickEnd"}])"},
};

TEST_F(DemoScriptTest, StartsAtTheMenuPlaysTheAskedRoutesInDishOrderAndQuits) {
  struct Case {
    std::string dish;
    std::vector<std::string> waits;
  };
  // A dish is asked for in small letters though its script is named Steak, and an empty dish means
  // the same as all.
  for (const Case& c :
       {Case{"steak", {"Menu", "SteakEnd"}}, Case{"drumstick", {"Menu", "DrumstickEnd"}},
        Case{"all", {"Menu", "SteakEnd", "DrumstickEnd"}}, Case{"", {"Menu", "SteakEnd", "DrumstickEnd"}}}) {
    const auto steps = compose(kScripts, c.dish);
    ASSERT_TRUE(steps) << c.dish << ": " << error;
    EXPECT_EQ(waits(*steps), c.waits) << c.dish;
    // None of the scripts holds a quit step, so the composer must have added it at the end.
    EXPECT_EQ(steps->back().op, StepOp::Quit) << c.dish;
  }
}

TEST_F(DemoScriptTest, AMissingRouteOrABrokenScriptIsRefusedWithItsName) {
  // Burger is in the order but has no script: asked for by name it is an error, while all merely
  // leaves it out.
  EXPECT_FALSE(compose(kScripts, "burger"));
  EXPECT_EQ(error, "the demo has no script Demo/Burger");

  auto broken = kScripts;
  broken["Drumstick"] = R"([{"jump": 1}])";
  EXPECT_FALSE(compose(broken, "all"));
  // The step number counts within the script at fault, not in the joined list: the bad step is 0
  // although Start and Steak come before it.
  EXPECT_EQ(error, "the demo script Demo/Drumstick: step 0: unknown op 'jump'");

  EXPECT_FALSE(compose(kScripts, "pizza"));
  // The dishes offered are those of the order file, in its order and in small letters, including
  // the one without a script.
  EXPECT_EQ(error, "the demo has no dish 'pizza' (steak, burger, drumstick, or all)");
  EXPECT_FALSE(compose(kScripts, "start")) << "the start is no dish";

  // Without an order the demo knows no dish, whatever scripts lie there.
  EXPECT_FALSE(compose({{"Start", "[]"}, {"Steak", "[]"}}, "all"));
  EXPECT_EQ(error, "the demo has no dish routes (Demo/order lists them)");
  // Four ways to break the order: no list at the top, an entry that is not a string, a name that
  // is a path out of the folder, and text that is not JSON. They share one message.
  for (const char* order : {R"({"dishes": ["Steak"]})", R"(["Steak", 3])", R"(["../Start"])", "not json"}) {
    EXPECT_FALSE(compose({{"order", order}, {"Start", "[]"}, {"Steak", "[]"}}, "all")) << order;
    EXPECT_EQ(error, "the demo's order Demo/order must be a list of script names") << order;
  }
}

}  // namespace

// The game's own demo folder passes; each broken folder is refused at the file and place at fault.
TEST_F(DemoScriptTest, TheCheckHoldsTheOrderAndTheScriptsToEachOther) {
  std::vector<SceneFault> shipped;
  // The count must be above zero, or a wrong folder would pass by having nothing to check.
  EXPECT_GT(checkDemoScripts(SIZZLE_SOURCE_DIR "/assets", shipped), 0);
  for (const SceneFault& f : shipped) ADD_FAILURE() << f.text();

  const std::string start = R"([{"wait_scene": "Menu"}])", route = R"([{"wait_scene": "End"}])";
  struct Case {
    std::map<std::string, std::string> files;  // demo/<name>.json -> text
    // The path points into the JSON: /1 is the second entry of the list, and an empty path means
    // the file as a whole.
    std::string file, path, reason;            // the one fault; file relative to demo/
  };
  // Each folder is broken in one way and otherwise complete, because the loop expects exactly one
  // fault.
  const Case cases[] = {
      {{{"order", R"(["Steak", "Burger"])"}, {"Start", start}, {"Steak", route}},
       "order.json",
       "/1",
       "no demo script Burger.json"},
      {{{"order", R"(["Steak"])"}, {"Start", start}, {"Steak", route}, {"Fish", route}},
       "Fish.json",
       "",
       "not in the demo's order order.json: the demo never plays it"},
      {{{"order", R"(["Steak", "Start"])"}, {"Start", start}, {"Steak", route}},
       "order.json",
       "/1",
       "the start is no dish"},
      {{{"order", R"({"Steak": 1})"}, {"Start", start}}, "order.json", "", "expected a list of script names"},
      {{{"Start", start}}, "order.json", "", "missing: it lists the demo's dishes in their order"},
      {{{"order", R"(["Steak"])"}, {"Steak", route}}, "Start.json", "", "missing: the demo starts with it"},
  };
  for (const Case& c : cases) {
    const auto assets = dir / "assets";
    std::filesystem::remove_all(assets);
    // The folder is demo in the assets but Demo among the resources that the tests above build.
    std::filesystem::create_directories(assets / "demo");
    for (const auto& [name, text] : c.files) std::ofstream(assets / "demo" / (name + ".json")) << text;
    std::vector<SceneFault> faults;
    checkDemoScripts(assets.string(), faults);
    // Stops here on a wrong count, since the first fault is read next.
    ASSERT_EQ(faults.size(), 1u) << c.reason;
    EXPECT_EQ(faults[0].file, (assets / "demo" / c.file).generic_string());
    EXPECT_EQ(faults[0].path, c.path) << c.reason;
    EXPECT_EQ(faults[0].reason, c.reason);
  }
  std::vector<SceneFault> none;
  EXPECT_EQ(checkDemoScripts((dir / "no-such-folder").string(), none), 0);
  EXPECT_TRUE(none.empty()) << "a folder without a demo has nothing to check";
}
