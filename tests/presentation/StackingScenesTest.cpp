// The stacking scenes (built resources) played by their demo fragments as a child would, then on
// through the plating to the final table, where the stack made here must show.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/runner/harness/Script.h"
#include "support/ScriptedRunTest.h"
#include "support/TraceFile.h"

using nlohmann::json;

namespace {

// One run of both tests below. The scene has to be the one the fragment waits for in its first
// step, and the item is stored as a preference before the run starts.
struct StackingRoute {
  std::string scene;
  std::string fragment;  // assets/demo/fragments/<fragment>.json
  std::string item;      // the stored dish, and the name the stack travels under
  float plateX;          // where the plating puts it
};

class StackingScenesTest : public ScriptedRunTest, public ::testing::WithParamInterface<StackingRoute> {
 protected:
  // Reads the whole fragment from the source tree. A file that cannot be opened gives an empty
  // string instead of failing here; json::parse then throws on it in the longer test.
  static std::string fragment(const std::string& name) {
    std::ifstream in(std::string(SIZZLE_SOURCE_DIR) + "/assets/demo/fragments/" + name + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_P(StackingScenesTest, TheDemoFragmentIsAScriptOfTheRunner) {
  std::string error;
  const auto steps = eng::parseScript(fragment(GetParam().fragment), error);
  ASSERT_TRUE(steps) << error;
  ASSERT_FALSE(steps->empty());
  // The longer test builds on this first step: it inserts its key press at begin() + 1, so the
  // press comes only once the scene is up.
  EXPECT_EQ(steps->front().op, eng::StepOp::WaitScene);
  EXPECT_EQ(steps->front().text, GetParam().scene);
}

TEST_P(StackingScenesTest, AStackMadeAsAChildWouldShowsOnThePlateAndOnTheFinalTable) {
  const StackingRoute& r = GetParam();
  // The dish must be on disk before play() starts the run. The stream is a temporary, so the file
  // is flushed and closed at the end of this statement.
  std::ofstream(dir / "prefs.json") << json{{"ints", json::object()}, {"strings", {{"Item", r.item}}}}.dump();
  json steps = json::parse(fragment(r.fragment));
  steps.insert(steps.begin() + 1, json{{"after", 0.3}, {"key", "Escape"}});  // the back key changes nothing here
  const std::string onPlate = "Plate/" + r.item, sauce = onPlate + "/" + (r.item == "Burger" ? "BunTop" : "TopBread");
  // The three dumps are read back by index below: 0 is the stack in DressingScene, 1 its sauce, 2
  // the stack in FinalScene. A dump added or moved here shifts those indices.
  for (const json& step : json::array({{{"wait_scene", "DressingScene"}, {"timeout", 8}},
                                       {{"after", 1.5}, {"dump", onPlate}},
                                       {{"dump", sauce + "/Sauces/2-Sauce"}},
                                       {{"after", 0.5}, {"tap", "NextButton"}},
                                       {{"wait_scene", "FinalScene"}, {"timeout", 8}},
                                       {{"after", 1.0}, {"dump", onPlate}},
                                       {{"quit", true}}}))
    steps.push_back(step);
  const auto events = play(r.scene, steps.dump());

  std::vector<std::string> scenes;
  for (const json& e : trace::only(events, "scene")) scenes.push_back(e["name"]);
  EXPECT_EQ(scenes, (std::vector<std::string>{r.scene, "LoadingScene", "DressingScene", "LoadingScene", "FinalScene"}));
  for (const json& e : trace::only(events, "log")) EXPECT_NE(e["level"], "error") << e.dump();
  for (const char* clip : {"Sounds/place", "Sounds/swoosh", "Sounds/tap"})
    EXPECT_TRUE(trace::played(events, clip)) << clip;

  const auto dumps = trace::only(events, "dump");
  ASSERT_EQ(dumps.size(), 3u);
  // The same numbers are expected in both scenes, so the stack must keep its size and place on the
  // plate from the plating to the final table.
  for (const json& d : {dumps[0], dumps[2]}) {
    EXPECT_EQ(d["path"], "Canvas/Table/Plate/" + r.item);
    EXPECT_TRUE(d["active"].get<bool>());
    EXPECT_NEAR(d["scale"][0].get<float>(), 0.5f, 1e-5f);
    EXPECT_NEAR(d["anchoredPosition"][0].get<float>(), r.plateX, 1e-3f);
    EXPECT_NEAR(d["anchoredPosition"][1].get<float>(), 87, 1e-3f);
  }
  EXPECT_TRUE(dumps[1]["active"].get<bool>());  // the sauce travelled on the top
}

// A tap on the stack, and on the plate's dish and decorations, answers with a hop that lands
// exactly where it began; a stack carried away in the middle of its hop lands on the plate at its place.
TEST_P(StackingScenesTest, TheStackAndThePlatesThingsHopWhenTappedAndLandWhereTheyWere) {
  const StackingRoute& r = GetParam();
  std::ofstream(dir / "prefs.json") << json{{"ints", json::object()}, {"strings", {{"Item", r.item}}}}.dump();
  json steps = json::array({{{"wait_scene", r.scene}, {"timeout", 4}}, {{"after", 1.0}, {"tap", "AddPattyButton"}}});
  const auto hop = [&steps](const std::string& target, const std::string& object) {
    for (const json& step : json::array({{{"after", 0.5}, {"dump", object}},
                                         {{"tap", target}},
                                         {{"after", 0.15}, {"dump", object}},
                                         {{"after", 0.5}, {"dump", object}}}))
      steps.push_back(step);
  };
  const bool burger = r.item == "Burger";
  hop(burger ? "Stack/Patty" : "Stack/Chicken", "Canvas/Stack");
  for (const json& step : json::array({{{"after", 0.3}, {"tap", burger ? "Stack/BottomBun" : "Stack/BottomBread"}},
                                       {{"after", 0.1}, {"tap", "DoneButton"}},
                                       {{"wait_scene", "DressingScene"}, {"timeout", 8}},
                                       {{"after", 1.0}, {"dump", "Plate/" + r.item}}}))
    steps.push_back(step);
  for (const std::string& thing : std::vector<std::string>{"Balloon1", "Cupcake", "Balloon2", "Plate/" + r.item})
    hop(thing, thing);
  steps.push_back({{"quit", true}});
  const auto events = play(r.scene, steps.dump());
  for (const json& e : trace::only(events, "log")) EXPECT_NE(e["level"], "error") << e.dump();
  const auto dumps = trace::only(events, "dump");
  ASSERT_EQ(dumps.size(), 16u);
  for (size_t at : {0u, 4u, 7u, 10u, 13u}) {
    const float rest = dumps[at]["position"][1], up = dumps[at + 1]["position"][1], back = dumps[at + 2]["position"][1];
    EXPECT_GT(up, rest + 0.05f) << dumps[at]["object"];
    EXPECT_FLOAT_EQ(back, rest) << dumps[at]["object"];
  }
  EXPECT_NEAR(dumps[3]["anchoredPosition"][0].get<float>(), r.plateX, 1e-3f);
  EXPECT_NEAR(dumps[3]["anchoredPosition"][1].get<float>(), 87, 1e-3f);
}

// Left alone, the child is shown each step in turn: a category half a second after the start, a
// thumbnail of the category opened, then done once the stack has a layer, each 2 s after the last
// touch; a touch hides the hand at once.
TEST_P(StackingScenesTest, TheHandShowsACategoryThenAThumbnailThenDoneWhenTheChildWaits) {
  const StackingRoute& r = GetParam();
  std::ofstream(dir / "prefs.json") << json{{"ints", json::object()}, {"strings", {{"Item", r.item}}}}.dump();
  const auto events = play(r.scene, R"([
    {"at": 0.4, "dump": "Help/Hand"},
    {"at": 0.68, "dump": "Help/Hand"}, {"dump": "Help"}, {"dump": "Canvas/Lettuce"},
    {"at": 1.5, "tap": "Canvas/Tomato"}, {"dump": "Help/Hand"},
    {"after": 1.8, "dump": "Help/Hand"},
    {"after": 0.42, "dump": "Help/Hand"}, {"dump": "Help"}, {"dump": "SubItemsBar/1"},
    {"after": 0.3, "tap": "SubItemsBar/1"},
    {"after": 2.15, "dump": "Help/Hand"}, {"dump": "Help"}, {"dump": "DoneButton"},
    "quit"])");
  const auto dumps = trace::only(events, "dump");
  ASSERT_EQ(dumps.size(), 12u);
  const auto shown = [&](size_t i) { return dumps[i]["active"].get<bool>(); };
  const auto near = [&](size_t hand, size_t target) {
    const float dx = dumps[hand]["position"][0].get<float>() - dumps[target]["position"][0].get<float>();
    const float dy = dumps[hand]["position"][1].get<float>() - dumps[target]["position"][1].get<float>();
    return dx * dx + dy * dy < 1;  // within a world unit
  };
  EXPECT_FALSE(shown(0));
  EXPECT_TRUE(shown(1));
  EXPECT_TRUE(near(2, 3));
  EXPECT_FALSE(shown(4));  // the touch hid it
  EXPECT_FALSE(shown(5));  // not yet 2 s since
  EXPECT_TRUE(shown(6));
  EXPECT_TRUE(near(7, 8));
  EXPECT_TRUE(shown(9));
  EXPECT_TRUE(near(10, 11));
}

// The item becomes the test name's suffix, so it must be unique among the routes and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, StackingScenesTest,
                         ::testing::Values(StackingRoute{"BurgerStackingScene", "BurgerStacking", "Burger", -30},
                                           StackingRoute{"SandwichStackingScene", "SandwichStacking", "Sandwich", -27}),
                         [](const auto& info) { return info.param.item; });

}  // namespace
