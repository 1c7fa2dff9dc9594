/*
 * Runs short JSON scripts of drags, taps and dumps against the Sandbox scene and checks the trace
 * that comes back. Each script ends with a quit step, and the checks start only after play() has
 * returned the events. One test drops the picture on the target and then resets it with the
 * button, the other drops it beside the target.
 */
#include <gtest/gtest.h>

#include "support/ScriptedRunTest.h"
#include "support/TraceFile.h"

using nlohmann::json;

// Plays the real sandbox scene (built resources) through the runner and reads its trace.
class SandboxSceneTest : public ScriptedRunTest {};

TEST_F(SandboxSceneTest, DraggingThePictureOntoTheTargetCelebratesAndTheButtonStartsAgain) {
  const auto events = play("Sandbox", R"([
    {"at": 0.5, "drag": "Picture", "to": "Target", "duration": 0.6},
    {"after": 1.0, "dump": "Picture"},
    {"after": 0.1, "dump": "Message"},
    {"after": 0.1, "tap": "Button"},
    {"after": 1.0, "dump": "Picture"},
    {"quit": true}])");
  ASSERT_FALSE(trace::only(events, "scene").empty());
  EXPECT_EQ(trace::only(events, "scene")[0]["name"], "Sandbox");
  EXPECT_EQ(trace::only(events, "music")[0]["op"], "play");
  EXPECT_TRUE(trace::played(events, "Sounds/pop"));
  EXPECT_TRUE(trace::played(events, "Sounds/success"));
  EXPECT_TRUE(trace::played(events, "Sounds/click"));
  // Dumps come in script order: the picture after the drop, the message, the picture after the
  // button.
  const auto dumps = trace::only(events, "dump");
  ASSERT_EQ(dumps.size(), 3u);
  // On the grill: the target's place plus the landing offset.
  EXPECT_NEAR(dumps[0]["anchoredPosition"][0].get<double>(), 250, 0.5);
  EXPECT_NEAR(dumps[0]["anchoredPosition"][1].get<double>(), -40, 0.5);
  EXPECT_EQ(dumps[1]["text"], "Yum!");
  // The button brings the picture back to (-300, -120), the same home the missed drop below glides
  // to.
  EXPECT_NEAR(dumps[2]["anchoredPosition"][0].get<double>(), -300, 0.5);
  EXPECT_NEAR(dumps[2]["anchoredPosition"][1].get<double>(), -120, 0.5);
  for (const json& e : trace::only(events, "log")) EXPECT_NE(e["level"], "error") << e.dump();
}

TEST_F(SandboxSceneTest, APictureDroppedBesideTheTargetGlidesHomeQuietly) {
  const auto events = play("Sandbox", R"([
    {"at": 0.5, "drag": "Picture", "to": [-100, 200], "duration": 0.5},
    {"after": 1.0, "dump": "Picture"},
    {"quit": true}])");
  EXPECT_FALSE(trace::played(events, "Sounds/pop"));
  const auto dumps = trace::only(events, "dump");
  // Stops the test here if the dump is missing, since indexing an empty list would be undefined.
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_NEAR(dumps[0]["anchoredPosition"][0].get<double>(), -300, 0.5);
  EXPECT_NEAR(dumps[0]["anchoredPosition"][1].get<double>(), -120, 0.5);
}
