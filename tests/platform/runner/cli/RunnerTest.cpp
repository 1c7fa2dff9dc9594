/*
 * Runs the program's command line inside the test process and judges it from outside: by exit
 * code, by the text on its two output streams, by the files it writes and by its trace, which
 * holds one JSON object a line. The fixture writes a small scene with a button that switches off a
 * lamp, so a tap has an effect that a later dump can show. Tests call run or runScript first and
 * then read the trace or the streams, which hold the latest run. Exit code 0 is success, 1 a start
 * or check that failed, 2 a bad command line or script, and 3 a wait that timed out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/runner/cli/Runner.h"
#include "support/EngineTest.h"

using namespace eng;
using nlohmann::json;

namespace {
// A camera, a canvas, a lamp and a button that switches the lamp off.
const char* const kTinyScene = R"({"version": 1, "objects": [
  {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
  {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
    {"name": "Lamp", "rect": {"anchoredPosition": [200, 0], "sizeDelta": [100, 100]},
     "components": [{"type": "Image", "color": [1, 1, 0, 1]}]},
    {"name": "Button", "rect": {"anchoredPosition": [-200, 0], "sizeDelta": [160, 120]},
     "components": [{"type": "Image"},
                    {"type": "Button", "onClick": [{"target": "Canvas/Lamp", "op": "SetActive", "arg": false}]}]}
  ]}
]})";

}  // namespace

// Runs the command line in-process on a resource folder of small scenes written by the test.
class RunnerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine.reset();  // the runner makes its own engine; one runs at a time
    write("res/Scenes/Tiny.json", kTinyScene);
  }
  // Takes a path relative to the test's folder and makes the folders on the way, so a test can
  // name nested files directly.
  void write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories((dir / name).parent_path());
    std::ofstream(dir / name) << text;
  }
  // Adds the test's resources, settings, trace and seed, each unless the arguments give their own.
  int run(std::vector<std::string> args) {
    const std::pair<const char*, std::string> defaults[] = {{"--resources", (dir / "res").string()},
                                                            {"--prefs", (dir / "prefs.json").string()},
                                                            {"--trace", (dir / "trace.jsonl").string()},
                                                            {"--seed", "3"}};
    // Defaults go at the end, so the command stays first. An option already among the arguments is
    // skipped together with its default, which lets a case point --resources or --trace elsewhere.
    for (const auto& [option, value] : defaults)
      if (std::find(args.begin(), args.end(), option) == args.end()) args.insert(args.end(), {option, value});
    // Several tests run more than once, and each check must see the text of its own run only.
    out.str("");
    err.str("");
    return runWithArgs(args, out, err, gameAdNetwork);
  }
  // Runs the script headless on the Tiny scene, with any further arguments added at the end.
  int runScript(const std::string& script, std::vector<std::string> more = {}) {
    write("script.json", script);
    std::vector<std::string> args = {"run",  "--headless", "--scene",
                                     "Tiny", "--script",   (dir / "script.json").string()};
    args.insert(args.end(), more.begin(), more.end());
    return run(args);
  }
  // Returns the trace's events of one kind, or all of them when no kind is given. Lines that are
  // filtered out are still parsed and checked for the three fields every event must have.
  std::vector<json> trace(const std::string& ev = "") {
    std::ifstream in(dir / "trace.jsonl");
    std::vector<json> events;
    for (std::string line; std::getline(in, line);) {
      json j = json::parse(line);
      EXPECT_TRUE(j.contains("t") && j.contains("frame") && j.contains("ev")) << line;
      if (ev.empty() || j["ev"] == ev) events.push_back(j);
    }
    return events;
  }
  std::ostringstream out, err;
};

TEST_F(RunnerTest, PlaysAScriptAndTracesItsSteps) {
  const std::string shot = (dir / "shot.png").string();
  // The lamp is dumped before and after the tap, so the two dumps differ by what the button did.
  ASSERT_EQ(runScript(R"([{"wait_scene": "Tiny"}, {"dump": "Lamp"}, {"after": 0.25, "tap": "Button"},
                          {"dump": "Canvas/Lamp"}, {"screenshot": ")" +
                      shot + R"("}])"),
            0)
      << err.str();
  const auto scenes = trace("scene");
  // The scene is loaded once, so a second scene event would mean an unasked reload.
  ASSERT_EQ(scenes.size(), 1u);
  EXPECT_EQ(scenes[0]["name"], "Tiny");

  const auto steps = trace("step");
  const std::vector<std::string> ops = {"wait_scene", "dump", "tap", "dump", "screenshot"};
  // The sizes must agree before the loop indexes both lists.
  ASSERT_EQ(steps.size(), ops.size());
  for (size_t i = 0; i < ops.size(); ++i) {
    EXPECT_EQ(steps[i]["index"], i);
    EXPECT_EQ(steps[i]["op"], ops[i]);
  }
  // The tap waits 0.25 s and takes at least 0.05 s more before it is traced, so its time is 0.30 s
  // or later.
  EXPECT_GE(steps[2]["t"].get<double>(), 0.25 + 0.05);

  const auto dumps = trace("dump");
  ASSERT_EQ(dumps.size(), 2u);
  // The object field repeats the name the script used, while path is the full place in the scene.
  // A bare name and a path both find the lamp.
  EXPECT_EQ(dumps[0]["object"], "Lamp");
  EXPECT_EQ(dumps[0]["path"], "Canvas/Lamp");
  EXPECT_EQ(dumps[0]["active"], true);
  EXPECT_EQ(dumps[0]["anchoredPosition"], json::array({200.0, 0.0}));
  EXPECT_DOUBLE_EQ(dumps[0]["alpha"].get<double>(), 1);
  EXPECT_EQ(dumps[1]["object"], "Canvas/Lamp");
  EXPECT_EQ(dumps[1]["active"], false);  // the button's click switched it off

  const auto files = trace("file");
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0]["path"], shot);
  // The traced size must match the file on disk, so the event describes the finished picture.
  EXPECT_EQ(files[0]["bytes"].get<long long>(), static_cast<long long>(std::filesystem::file_size(shot)));

  const auto all = trace();
  EXPECT_EQ(all.back()["ev"], "quit");
  // After its last step the run goes on for half a second before it quits. The tolerance of 1/30 s
  // is two frames at the default step of 1/60 s.
  EXPECT_NEAR(all.back()["t"].get<double>() - steps.back()["t"].get<double>(), 0.5, 1.0 / 30);
}

TEST_F(RunnerTest, AWaitThatTimesOutFailsTheRunNamingTheStep) {
  // No object in the scene is called Ghost, so the wait can end only by its timeout.
  EXPECT_EQ(runScript(R"([{"tap": "Button"}, {"wait_active": "Ghost", "timeout": 1}])"), 3);
  bool named = false;
  // The message must stand at the very start of a log text, which is why the position found is
  // compared with 0.
  for (const json& e : trace("log"))
    named = named || e["text"].get<std::string>().find("step 1 (wait_active Ghost) timed out after 1 s") == 0;
  EXPECT_TRUE(named);
  // Only the tap is traced as a step; the wait that failed is not.
  EXPECT_EQ(trace("step").size(), 1u);
  // The tap's 0.05 s or so and the timeout of 1 s put the last event between 1.0 and 1.1 s.
  EXPECT_NEAR(trace().back()["t"].get<double>(), 1.05, 0.05);
}

// Both times are game time: 2 s in steps of 0.1 s is exactly 20 frames, however fast the machine
// is.
TEST_F(RunnerTest, UntilStopsTheRunAndDtSetsTheStep) {
  ASSERT_EQ(run({"run", "--headless", "--scene", "Tiny", "--until", "2", "--dt", "0.1"}), 0) << err.str();
  const auto all = trace();
  EXPECT_EQ(all.back()["ev"], "quit");
  EXPECT_NEAR(all.back()["t"].get<double>(), 2, 1e-6);
  EXPECT_EQ(all.back()["frame"], 20);
  // The shortest step the message offers is taken.
  ASSERT_EQ(run({"run", "--headless", "--scene", "Tiny", "--until", "0.001", "--dt", "0.0001"}), 0) << err.str();
  // 0.001 s in steps of 0.0001 s is 10 frames; one either way is allowed for rounding in the
  // summed time.
  EXPECT_NEAR(trace().back()["frame"].get<double>(), 10, 1);
}

// The code tells the kinds of bad start apart: 2 when the arguments or the script are wrong, 1
// when the resources, the scene or the trace file cannot be used.
TEST_F(RunnerTest, ExitCodesForBadStarts) {
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string errPart;
  };
  // The first step is good and the second is not, so the message must say step 1, counted from 0.
  write("bad.json", R"([{"tap": "Button"}, {"fly": "away"}])");
  write("empty.json", "");
  write("object.json", R"({"tap": "Button"})");
  // Written only so that a folder exists where a script file is expected.
  write("scripts/keep", "");
  const std::string bad = (dir / "bad.json").string(), empty = (dir / "empty.json").string();
  const std::string object = (dir / "object.json").string(), folder = (dir / "scripts").string();
  // The same script file serves again as a resources path that exists but is no folder.
  const std::string missing = (dir / "missing").string(), file = (dir / "bad.json").string();
  write("damaged/Scenes/Tiny.json", kTinyScene);
  // The list and the object are never closed, so the build order is there but cannot be parsed.
  write("damaged/Scenes/build.json", R"({"version": 1, "scenes": ["Tiny")");
  const std::string damaged = (dir / "damaged").string();
  // A run that ends after a second of game time, should a bad start go unnoticed.
  const auto briefly = [](const std::vector<std::string>& more) {
    std::vector<std::string> args = {"run", "--headless", "--scene", "Tiny", "--until", "1"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
  };
  // The rows check the code and a part of the message together, since several faults share a code.
  // On Linux /dev/full opens normally and fails on writing as a full disk would, which tests the
  // trace's write and not its opening.
  const std::vector<Case> cases = {
      {briefly({"--script", folder}), 2, "the script " + folder + " is a folder"},
      {briefly({"--script", empty}), 2, "script " + empty + ": the script is empty"},
      {briefly({"--script", object}), 2, "must be a JSON list of steps"},
      {briefly({"--resources", missing}), 1, "the resources folder " + missing + " does not exist"},
      {briefly({"--resources", file}), 1, "the resources folder " + file + " is not a folder"},
      {{"check", "--resources", missing}, 1, "the resources folder " + missing + " does not exist"},
      {{"monkey", "--events", "10", "--resources", missing}, 1, "the resources folder " + missing + " does not exist"},
      {{"run", "--headless", "--scene", "Nowhere"}, 1, "could not load the scene Nowhere"},
      {{"run", "--headless", "--scene", "Tiny", "--script", bad}, 2, "script " + bad + ": step 1: unknown op 'fly'"},
      {{"run", "--headless", "--script", (dir / "none.json").string()}, 2, "cannot read the script"},
      // Without a build order (none, or a damaged one) there is no first scene to start at.
      {{"run", "--headless", "--until", "1"}, 1, "cannot start: no build order file Scenes/build.json"},
      {{"run", "--headless", "--until", "1", "--resources", damaged}, 1, "cannot start: Scenes/build.json: "},
      {briefly({"--trace", "/dev/full"}), 1, "the trace /dev/full: cannot write it: No space left on device"},
      {{"run", "--headless", "--until", "1", "--scene", "../res/Scenes/Tiny"}, 1, "could not load the scene"},
      // Last: the usage that follows its line is checked below.
      {{"run", "--speed", "2"}, 2, "unknown option '--speed'"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.args), c.code) << c.errPart;
    EXPECT_NE(err.str().find(c.errPart), std::string::npos) << err.str();
  }
  // The error stream still holds the last row's run here: first the one line with the reason, then
  // the usage.
  EXPECT_NE(err.str().find("unknown option '--speed'\nusage: sizzle"), std::string::npos) << "the usage follows";
  // Help that was asked for goes to the output stream and succeeds, unlike the usage after an
  // error.
  EXPECT_EQ(run({"run", "--help"}), 0);
  EXPECT_NE(out.str().find("Usage: sizzle"), std::string::npos);
  EXPECT_EQ(run({"--version"}), 0);
  const std::string version = out.str();  // "sizzle 1.2.3\n"
  // The name and its space take 7 characters and the line end one, so a size above 9 asks for at
  // least two characters of version.
  EXPECT_TRUE(version.starts_with("sizzle ") && version.ends_with("\n") && version.size() > 9) << version;
  // From position 7 on, the first character that is neither digit nor dot must be the closing line
  // end: in the example above that is position 12 of 13 characters.
  EXPECT_EQ(version.find_first_not_of("0123456789.", 7), version.size() - 1) << version;
}

// The demo plays its start script and the chosen route from the first scene of the build order,
// printing each scene it reaches and each file it saves.
TEST_F(RunnerTest, HeadlessDemoPlaysItsRouteAndPrintsScenesAndSavedFiles) {
  // The picture goes to a full path, so the line printed for it can be compared exactly.
  const std::string shot = (dir / "shot.png").string();
  write("res/Scenes/build.json", R"({"version": 1, "scenes": ["Tiny"]})");
  write("res/Demo/Start.json", R"([{"wait_scene": "Tiny"}])");
  write("res/Demo/Steak.json", R"([{"after": 0.2, "tap": "Button"}, {"screenshot": ")" + shot + R"("}])");
  // Burger is listed without a script, for the refusal at the end.
  write("res/Demo/order.json", R"(["Steak", "Burger"])");
  ASSERT_EQ(run({"demo", "--dish", "steak", "--headless"}), 0) << err.str();
  // The whole output is compared, so any further line printed by the demo fails the test.
  EXPECT_EQ(out.str(), "scene: Tiny\nsaved: " + shot + "\n");
  const auto steps = trace("step");
  // One step from Start, two from Steak, and the quit that the demo adds.
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_EQ(steps.back()["op"], "quit");
  EXPECT_EQ(trace().back()["ev"], "quit");

  EXPECT_EQ(run({"demo", "--dish", "burger", "--headless"}), 2);
  EXPECT_NE(err.str().find("the demo has no script Demo/Burger"), std::string::npos) << err.str();
}

// The demo accepts the privacy question and earns badges: on settings of its own, never the player's.
TEST_F(RunnerTest, TheDemoLeavesThePlayersSettingsAlone) {
  write("res/Scenes/build.json", R"({"version": 1, "scenes": ["Tiny"]})");
  write("res/Demo/Start.json", R"([{"wait_scene": "Tiny"}])");
  write("res/Demo/Steak.json", R"([{"after": 0.2, "tap": "Button"}])");
  write("res/Demo/order.json", R"(["Steak"])");
  // This folder is not created here, so its mere existence after the run shows that something was
  // written there.
  const std::string home = (dir / "home").string();
  const char* old = std::getenv("XDG_DATA_HOME");
  // The value is copied before the variable is set, because the pointer from getenv need not stay
  // valid after that.
  const std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  // Calls the runner directly because the fixture's run would add --prefs, and with that the
  // demo's own choice of settings file would not be tested.
  const int code = runWithArgs({"demo", "--dish", "steak", "--headless", "--resources", (dir / "res").string()}, out,
                               err, gameAdNetwork);
  // The variable belongs to the whole process, so it is put back, or removed if it was not set,
  // before any check and before later tests use it.
  if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(code, 0) << err.str();
  EXPECT_FALSE(std::filesystem::exists(home)) << "the demo wrote under the player's data folder";
}

TEST_F(RunnerTest, CheckReportsFaultsInItsExitCode) {
  // The check reads the assets folder, with scenes in small letters, and not the resource folder
  // that the other tests use.
  write("assets/scenes/Tiny.json", kTinyScene);
  write("assets/scenes/build.json", R"({"version": 1, "scenes": ["Tiny"]})");
  // An empty prefabs folder completes the layout, so the first check has nothing to report.
  std::filesystem::create_directories(dir / "assets/prefabs");
  const std::vector<std::string> check = {"check", "--assets", (dir / "assets").string()};
  EXPECT_EQ(run(check), 0) << out.str();
  // The scene is well-formed JSON but names a component type that does not exist, a fault that
  // only shows when its contents are checked.
  write("assets/scenes/Bad.json", R"({"version": 1, "objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
  EXPECT_EQ(run(check), 1);
  // The faults are printed on the output stream, and the report must name the file they are in.
  EXPECT_NE(out.str().find("Bad.json"), std::string::npos) << out.str();
}
