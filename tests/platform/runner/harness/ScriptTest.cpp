/*
 * Checks parseScript() alone, with no engine: one long script shows how each kind of step lands in
 * its fields, and a table of bad scripts shows what is refused and how the error reads. A good
 * script gives a list of steps in file order; a bad one gives no list and fills the error string.
 * Errors count steps from 0, stay on one line and stay short, whatever the script contains.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/runner/harness/Script.h"

using namespace eng;

TEST(ScriptTest, ReadsStepsWithTheirFields) {
  std::string error;
  // The bare string "release" is a step of its own, next to the object form the others use. The
  // list mixes steps with "at", with "after" and with neither, to show that timing is optional.
  const auto steps = parseScript(R"([
    {"wait_scene": "HammerScene", "timeout": 10},
    {"after": 1, "drag": "Hammer", "to": [0, -120.5], "duration": 0.25},
    {"at": 4, "tap": "Menu/Steak"},
    {"rub": "Steak", "seconds": 2},
    {"key": "Escape"},
    {"dump": "Steak"},
    {"screenshot": "shot.png"},
    {"wait": 1.5},
    "release",
    {"app": "hide"},
    {"after": 2, "app": "show"},
    {"quit": true}
  ])",
                                 error);
  // These two must be ASSERT: the lines below dereference the result and index up to 11, which is
  // invalid without a full list.
  ASSERT_TRUE(steps) << error;
  ASSERT_EQ(steps->size(), 12u);
  const auto& s = *steps;
  EXPECT_EQ(s[0].op, StepOp::WaitScene);
  EXPECT_EQ(s[0].text, "HammerScene");
  EXPECT_DOUBLE_EQ(s[0].timeout, 10);
  EXPECT_EQ(s[1].op, StepOp::Drag);
  EXPECT_DOUBLE_EQ(s[1].after, 1);
  // "at" is held as an optional because 0 is a valid time and could not stand for "not given";
  // "after" is a plain number.
  EXPECT_FALSE(s[1].at);
  EXPECT_EQ(s[1].target.object, "Hammer");
  // A target holds either an object name or a point, and isPoint() tells which one the script
  // gave.
  EXPECT_TRUE(s[1].to.isPoint());
  EXPECT_FLOAT_EQ(s[1].to.point.y, -120.5f);
  EXPECT_DOUBLE_EQ(s[1].duration, 0.25);
  // This is the wording that failure messages and the log use to name a step.
  EXPECT_EQ(s[1].describe(), "drag Hammer to [0, -120.5]");
  EXPECT_EQ(s[2].op, StepOp::Tap);
  EXPECT_DOUBLE_EQ(*s[2].at, 4);
  EXPECT_EQ(s[2].target.object, "Menu/Steak");
  EXPECT_DOUBLE_EQ(s[3].seconds, 2);
  EXPECT_EQ(s[4].text, "Escape");
  EXPECT_EQ(s[6].text, "shot.png");
  EXPECT_DOUBLE_EQ(s[7].seconds, 1.5);
  EXPECT_EQ(s[8].op, StepOp::Release);
  EXPECT_EQ(s[9].op, StepOp::App);
  EXPECT_EQ(s[9].describe(), "app hide");
  EXPECT_EQ(s[10].text, "show");
  EXPECT_DOUBLE_EQ(s[10].after, 2);
  EXPECT_EQ(s[11].op, StepOp::Quit);
}

TEST(ScriptTest, RefusesBadScriptsNamingTheStep) {
  // These two strings must outlive the case table, which stores only their c_str() pointers.
  const std::string huge = "[{\"key\": \"" + std::string(1000000, 'K') + "\"}]";
  // The value is reported in compact form: a million letters plus the 8 characters of {"x":""}
  // around them gives the 1000008 bytes expected below.
  const std::string hugeValue = "[{\"tap\": {\"x\": \"" + std::string(1000000, 'x') + "\"}}]";
  struct Case {
    const char* json;
    const char* errorPart;
  };
  // Each row breaks one rule, and only a part of the message is compared. For points, 1e39 is a
  // valid double but too large for a float, while -2e6 would fit a float and is still refused, so
  // coordinates have a range of their own. In the rows with a doubled backslash, the JSON holds an
  // escaped line break that becomes a real one when parsed; the message must show it escaped
  // again.
  const std::vector<Case> cases = {
      {"[{\"tap\": ", "not valid JSON"},
      {"{\"tap\": \"A\"}", "JSON list of steps"},
      {"", "the script is empty: it must be a JSON list of steps"},
      {" \n\t", "the script is empty"},
      {"\"tap\"", "must be a JSON list of steps"},
      {"3", "must be a JSON list of steps"},
      {"[{\"tap\": \"A\"}, {\"jump\": \"A\"}]", "step 1: unknown op 'jump'"},
      {"[{\"after\": 1}]", "step 0: no op"},
      {"[{\"tap\": \"A\", \"press\": \"B\"}]", "two ops"},
      {"[{\"tap\": 5}]", "step 0: 'tap' must be an object name or [x, y], not 5"},
      {"[{\"tap\": [1, 2, 3]}]", "'tap' must be an object name or [x, y]"},
      {"[{\"tap\": [1e39, 0]}]", "'tap' must be an object name or [x, y]"},
      {"[{\"move\": [0, -2e6]}]", "'move' must be an object name or [x, y]"},
      {"[{\"drag\": \"A\", \"to\": [0, -1e39]}]", "'to' must be an object name or [x, y]"},
      {"[{\"dump\": [0, 0]}]", "'dump' must be an object name"},
      {"[{\"wait_active\": \"\"}]", "'wait_active' must be an object name"},
      {"[{\"drag\": \"A\", \"duration\": 1}]", "step 0: missing field 'to'"},
      {"[{\"drag\": \"A\", \"to\": true}]", "'to' must be an object name or [x, y]"},
      {"[{\"tap\": \"A\", \"duration\": 1}]", "unknown field 'duration' for tap"},
      {"[{\"tap\": \"A\", \"optional\": 1}]", "'optional' must be true or false"},
      {"[{\"drag\": \"A\", \"to\": \"B\", \"optional\": true}]", "unknown field 'optional' for drag"},
      {"[{\"tap\": \"A\", \"at\": 1, \"after\": 2}]", "not both"},
      {"[{\"tap\": \"A\", \"after\": -1}]", "'after' must be a number from 0 to 86400 (a day), not -1"},
      {"[{\"wait_scene\": \"S\", \"timeout\": 0}]", "'timeout' must be a number over 0, up to 86400 (a day)"},
      // A run that could never end is refused: no step waits past a day of game time.
      {"[{\"wait\": 1e300}]", "'wait' must be a number from 0 to 86400 (a day), not 1e+300"},
      {"[{\"wait_scene\": \"S\", \"timeout\": 1e300}]", "'timeout' must be a number over 0, up to 86400"},
      {"[{\"tap\": \"A\", \"at\": 86401}]", "'at' must be a number from 0 to 86400"},
      {"[{\"wait\": \"long\"}]", "'wait' must be a number"},
      {"[{\"key\": \"Spacebar\"}]", "unknown key 'Spacebar'"},
      {"[{\"key\": \"Tab\", \"seconds\": 2}]", "only Space and Enter are held for 'seconds'"},
      {"[{\"focus\": [0, 0]}]", "'focus' must be an object name"},
      {"[{\"tap\": \"A\"}, {\"ju\\nmp\": \"A\"}]", "step 1: unknown op 'ju\\nmp'"},
      {"[{\"tap\": \"A\", \"dura\\ntion\": 1}]", "unknown field 'dura\\ntion' for tap"},
      {"[{\"key\": \"Sp\\nace\"}]", "unknown key 'Sp\\nace'"},
      {"[{\"app\": \"minimise\"}]", "unknown app change 'minimise' (hide or show)"},
      {"[{\"app\": true}]", "'app' must be a non-empty string"},
      {"[{\"screenshot\": 3}]", "'screenshot' must be a non-empty string"},
      {"[\"tap\"]", "must be \"quit\" or \"release\""},
      {"[42]", "a step must be a JSON object"},
      // What the file gives is cut to a readable length, however long.
      {huge.c_str(), "step 0: unknown key 'KKKKKKKK"},
      {hugeValue.c_str(), "... (1000008 bytes)"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(parseScript(c.json, error)) << c.json;
    // The bound holds for every row, including the two built from a million characters, so script
    // text is never copied whole into an error.
    EXPECT_LT(error.size(), 300u) << error;
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.json << " -> " << error;
    // A line break inside a name from the script must not split the message, since it would then
    // read as two log lines.
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
  }
}
