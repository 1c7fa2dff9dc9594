/*
 * Hands argument lists directly to parseCommandLine, with no engine started, and checks what comes
 * back. An accepted list gives an options record that tests false when the input is refused, and
 * then the reason is in the error string passed by reference. The first two tests pin the fields
 * an accepted list fills in, given or defaulted. The last one walks a table of refused lists and
 * checks the text of each reason.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/runner/cli/CommandLine.h"

using namespace eng;

// Where the next test shows a default, the value given here differs from it, so an option that is
// read but not stored shows up: dt 0.02 against 1/60, width 1024 against 1280, density 2 against
// 0.
TEST(CommandLineTest, ReadsEveryOption) {
  std::string error;
  // The command comes first and the program's own name is not in the list. Options with values
  // take the argument after them, while --headless and --fullscreen stand alone.
  const auto o =
      parseCommandLine({"run",         "--headless",  "--dt",   "0.02",        "--until",  "12.5",        "--scene",
                        "HammerScene", "--prefs",     "p.json", "--snapshots", "snaps",    "--seed",      "42",
                        "--size",      "1024x768",    "--dpi",  "160",         "--script", "s.json",      "--trace",
                        "t.jsonl",     "--resources", "res",    "--density",   "2",        "--fullscreen"},
                       error);
  // This has to stop the test, since the checks below dereference the result.
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->command, RunCommand::Run);
  EXPECT_TRUE(o->headless);
  EXPECT_FLOAT_EQ(o->dt, 0.02f);
  // The time limit is itself optional, so it is tested before its value is read.
  ASSERT_TRUE(o->until);
  EXPECT_DOUBLE_EQ(*o->until, 12.5);
  EXPECT_EQ(o->scene, "HammerScene");
  EXPECT_EQ(o->prefsPath, "p.json");
  EXPECT_EQ(o->snapshotsDir, "snaps");
  EXPECT_EQ(o->seed, 42u);
  // One --size argument fills two fields: 1024x768 is split into width 1024 and height 768.
  EXPECT_EQ(o->width, 1024);
  EXPECT_EQ(o->height, 768);
  EXPECT_FLOAT_EQ(o->dpi, 160);
  EXPECT_EQ(o->scriptPath, "s.json");
  EXPECT_EQ(o->tracePath, "t.jsonl");
  EXPECT_EQ(o->resourceDir, "res");
  EXPECT_EQ(o->artDensity, 2);
  EXPECT_TRUE(o->fullscreen);
}

// Pins the values that hold when an option is left out, and which command a list ends up with.
TEST(CommandLineTest, DefaultsAndCommands) {
  std::string error;
  const auto run = parseCommandLine({"run"}, error);
  ASSERT_TRUE(run);
  EXPECT_FALSE(run->headless);
  EXPECT_FALSE(run->fullscreen);
  EXPECT_FLOAT_EQ(run->dt, 1.f / 60);
  // No limit is an empty optional, not a limit of zero seconds.
  EXPECT_FALSE(run->until);
  EXPECT_EQ(run->width, 1280);
  EXPECT_EQ(run->height, 720);
  EXPECT_TRUE(run->scene.empty());
  EXPECT_EQ(run->artDensity, 0) << "chosen from the window unless asked for";
  EXPECT_EQ(parseCommandLine({"run", "--density", "1"}, error)->artDensity, 1);
  // A repeated option takes its last value, and auto brings back the 0 that stands for no choice.
  EXPECT_EQ(parseCommandLine({"run", "--density", "2", "--density", "auto"}, error)->artDensity, 0);

  const auto demo = parseCommandLine({"demo", "--dish", "burger", "--headless"}, error);
  ASSERT_TRUE(demo);
  EXPECT_EQ(demo->command, RunCommand::Demo);
  EXPECT_EQ(demo->dish, "burger");
  EXPECT_EQ(parseCommandLine({"play"}, error)->command, RunCommand::Play);
  EXPECT_EQ(parseCommandLine({"check", "--assets", "a"}, error)->assetsDir, "a");
  // --help and --version replace the command even when they come after it and its other options.
  EXPECT_EQ(parseCommandLine({"run", "--scene", "X", "--help"}, error)->command, RunCommand::Help);
  EXPECT_EQ(parseCommandLine({"demo", "--version"}, error)->command, RunCommand::Version);
  EXPECT_FALSE(run->verbose);
  EXPECT_TRUE(parseCommandLine({"run", "--verbose"}, error)->verbose);

  // A bare program plays, and so do options without a command.
  const auto bare = parseCommandLine({}, error);
  ASSERT_TRUE(bare) << error;
  EXPECT_EQ(bare->command, RunCommand::Play);
  const auto options = parseCommandLine({"--fullscreen", "--size", "800x480"}, error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->command, RunCommand::Play);
  EXPECT_TRUE(options->fullscreen);
  EXPECT_EQ(options->width, 800);

  const auto monkey = parseCommandLine({"monkey", "--events", "5000", "--minutes", "1.5", "--seed", "9"}, error);
  ASSERT_TRUE(monkey) << error;
  EXPECT_EQ(monkey->command, RunCommand::Monkey);
  EXPECT_EQ(monkey->events, 5000u);
  EXPECT_EQ(monkey->minutes, 1.5);
  EXPECT_FALSE(monkey->sizeGiven);  // the monkey varies the screen
  // Without --events or --minutes the monkey stops at a count of its own, 20000.
  EXPECT_EQ(parseCommandLine({"monkey"}, error)->events, 20000u);
  // Minutes alone bound the run by wall time only; with --events, whichever comes first.
  EXPECT_EQ(parseCommandLine({"monkey", "--minutes", "2"}, error)->events, std::numeric_limits<std::uint64_t>::max());
  // A count that is given stays as it is, so adding --minutes does not lift it to the maximum
  // checked above.
  EXPECT_EQ(parseCommandLine({"monkey", "--events", "7", "--minutes", "2"}, error)->events, 7u);
  EXPECT_TRUE(parseCommandLine({"monkey", "--size", "800x480"}, error)->sizeGiven);
  EXPECT_EQ(parseCommandLine({"killtest", "--kills", "7"}, error)->kills, 7);
}

// Each refusal must name the argument at fault and fit on a single line.
TEST(CommandLineTest, RefusesBadInputWithOneLine) {
  struct Case {
    std::vector<std::string> args;
    std::string errorPart;
  };
  // Numbers are refused for their form (abc, 1x, 1280 without a height) and for their range. Some
  // fail only through their size: 1e39 is a valid double but more than a float holds, 1e-300 would
  // become zero as a float, and 99999999999 does not fit in 32 bits. The rows that quote the hint
  // in brackets also fix the range shown to the user.
  const std::vector<Case> cases = {
      {{"--fast"}, "unknown option '--fast'"},
      {{"fly"}, "unknown command 'fly'"},
      {{"run", "--fast"}, "unknown option '--fast'"},
      {{"run", "--dt"}, "--dt needs a value"},
      {{"run", "--dt", "0"}, "bad value '0' for --dt"},
      {{"run", "--dt", "abc"}, "bad value 'abc' for --dt"},
      {{"run", "--until", "-1"}, "bad value '-1' for --until"},
      {{"run", "--size", "1280"}, "bad value '1280' for --size"},
      {{"run", "--size", "0x720"}, "bad value '0x720' for --size"},
      {{"run", "--seed", "-3"}, "bad value '-3' for --seed"},
      {{"run", "--dpi", "x"}, "bad value 'x' for --dpi"},
      {{"run", "--dt", "1e-300"}, "bad value '1e-300' for --dt (seconds from 0.0001 to 1)"},
      {{"run", "--dpi", "1e39"}, "bad value '1e39' for --dpi (a density from 1 to 10000)"},
      {{"run", "--dpi", "1e-300"}, "bad value '1e-300' for --dpi"},
      {{"run", "--until", "1e300"}, "bad value '1e300' for --until"},
      {{"demo", "--dish", ""}, "bad value '' for --dish"},  // a name is checked by the demo, on its order
      {{"run", "--dish", "steak"}, "--dish is for the demo only"},
      {{"run", "--scene", ""}, "bad value '' for --scene"},
      {{"run", "--density", "3"}, "bad value '3' for --density (1, 2 or auto)"},
      {{"run", "--density", "1x"}, "bad value '1x' for --density"},
      {{"monkey", "--events", "0"}, "bad value '0' for --events"},
      {{"monkey", "--minutes", "-2"}, "bad value '-2' for --minutes"},
      {{"killtest", "--kills", "0"}, "bad value '0' for --kills"},
      {{"killtest", "--kills", "99999999999"}, "bad value '99999999999' for --kills"},
  };
  for (const Case& c : cases) {
    // A fresh string for each row, so a reason left by the row before cannot satisfy this one.
    std::string error;
    EXPECT_FALSE(parseCommandLine(c.args, error)) << c.errorPart;
    // The expected text is only a part of the message, so a row may leave out the hint that
    // follows it.
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << "got: " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}
