#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/runner/Runner.h"
#include "support/EngineTest.h"

using nlohmann::json;

// Plays the real sandbox scene (built resources) through the runner and reads its trace.
class SandboxSceneTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine.reset();  // the runner makes its own engine
  }
  std::vector<json> play(const std::string& script) {
    std::ofstream(dir / "script.json") << script;
    std::ostringstream out, err;
    const int code = eng::runWithArgs({"run", "--headless", "--scene", "Sandbox", "--seed", "5", "--script",
                                       (dir / "script.json").string(), "--trace", (dir / "trace.jsonl").string(),
                                       "--prefs", (dir / "prefs.json").string()},
                                      out, err);
    EXPECT_EQ(code, 0) << err.str();
    std::vector<json> events;
    std::ifstream in(dir / "trace.jsonl");
    for (std::string line; std::getline(in, line);) events.push_back(json::parse(line));
    return events;
  }
  static std::vector<json> only(const std::vector<json>& events, const std::string& ev) {
    std::vector<json> out;
    for (const json& e : events)
      if (e["ev"] == ev) out.push_back(e);
    return out;
  }
  static bool played(const std::vector<json>& events, const std::string& clip) {
    for (const json& e : only(events, "sound"))
      if (e["clip"] == clip) return true;
    return false;
  }
};

TEST_F(SandboxSceneTest, DraggingThePictureOntoTheTargetCelebratesAndTheButtonStartsAgain) {
  const auto events = play(R"([
    {"at": 0.5, "drag": "Picture", "to": "Target", "duration": 0.6},
    {"after": 1.0, "dump": "Picture"},
    {"after": 0.1, "dump": "Message"},
    {"after": 0.1, "tap": "Button"},
    {"after": 1.0, "dump": "Picture"},
    {"quit": true}])");
  ASSERT_FALSE(only(events, "scene").empty());
  EXPECT_EQ(only(events, "scene")[0]["name"], "Sandbox");
  EXPECT_EQ(only(events, "music")[0]["op"], "play");
  EXPECT_TRUE(played(events, "Sounds/pop"));
  EXPECT_TRUE(played(events, "Sounds/success"));
  EXPECT_TRUE(played(events, "Sounds/click"));
  const auto dumps = only(events, "dump");
  ASSERT_EQ(dumps.size(), 3u);
  // On the grill: the target's place plus the landing offset.
  EXPECT_NEAR(dumps[0]["anchoredPosition"][0].get<double>(), 250, 0.5);
  EXPECT_NEAR(dumps[0]["anchoredPosition"][1].get<double>(), -40, 0.5);
  EXPECT_EQ(dumps[1]["text"], "Yum!");
  EXPECT_NEAR(dumps[2]["anchoredPosition"][0].get<double>(), -300, 0.5);
  EXPECT_NEAR(dumps[2]["anchoredPosition"][1].get<double>(), -120, 0.5);
  for (const json& e : only(events, "log")) EXPECT_NE(e["level"], "error") << e.dump();
}

TEST_F(SandboxSceneTest, APictureDroppedBesideTheTargetGlidesHomeQuietly) {
  const auto events = play(R"([
    {"at": 0.5, "drag": "Picture", "to": [-100, 200], "duration": 0.5},
    {"after": 1.0, "dump": "Picture"},
    {"quit": true}])");
  EXPECT_FALSE(played(events, "Sounds/pop"));
  const auto dumps = only(events, "dump");
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_NEAR(dumps[0]["anchoredPosition"][0].get<double>(), -300, 0.5);
  EXPECT_NEAR(dumps[0]["anchoredPosition"][1].get<double>(), -120, 0.5);
}
