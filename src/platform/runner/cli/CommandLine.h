#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Engine.h"

namespace eng {

enum class RunCommand { Run, Play, Demo, Check, Monkey, KillTest, Help, Version };

// What the command line asked for. Times are seconds, sizes pixels.
struct RunOptions {
  RunCommand command = RunCommand::Run;
  bool headless = false;
  bool fullscreen = false;      // this run opens filling the screen, whatever is stored
  bool verbose = false;         // print the log's info and debug lines too, not only warnings and errors
  float dt = 1.f / 60;          // headless frame step
  bool dtGiven = false;         // the browser steps fixed time only when --dt says so
  std::optional<double> until;  // stop after this much unscaled game time
  std::string scene;            // start scene; empty for the default
  std::string prefsPath;
  std::string snapshotsDir;
  std::string language;    // the grown-ups' texts' language code; empty for the stored or the system's
  std::uint64_t seed = 0;  // 0 picks a seed from the clock
  int width = 1280, height = 720;
  bool sizeGiven = false;  // the monkey varies the screen unless --size says one
  float dpi = 320;
  int artDensity = 0;  // 1 or 2; 0 picks it from the window's pixel height
  std::string scriptPath;
  std::string tracePath;
  std::string recordPath;         // the session's input written here as a script
  std::string resourceDir;        // empty: beside the program, else the compiled-in build folder
  std::string assetsDir;          // check only; empty for SIZZLE_ASSETS or the source tree's
  std::string dish;               // demo only; empty for the default route
  std::uint64_t events = 20000;   // monkey: input events to play; no bound when --minutes comes alone
  std::optional<double> minutes;  // monkey: wall-clock budget
  double answers = 0;             // monkey: chance that a gesture taps an answer the game posted
  int kills = 100;                // killtest

  // Not on the command line: the game's ad network, from main.
  AdNetworkFactory adNetwork = nullptr;
};

// Parses the arguments after the program name; no command (nothing, or options alone) plays. On a
// bad command, option or value, returns nothing and sets `error` to one line naming it.
std::optional<RunOptions> parseCommandLine(const std::vector<std::string>& args, std::string& error);

// The --help text: every command and option, one line each, grouped.
const char* usageText();

// The one-line synopsis printed under a command-line error.
const char* usageLine();

// The --version text, one line.
std::string versionText();

}  // namespace eng
