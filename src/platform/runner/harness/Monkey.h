#pragma once
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/Engine.h"
#include "platform/runner/harness/SceneWatch.h"

namespace eng {

struct MonkeyOptions {
  std::uint64_t seed = 0;         // 0 picks one from the clock (and prints it)
  std::uint64_t events = 20000;   // the largest value: no bound but the minutes
  std::optional<double> minutes;  // wall-clock budget of the whole run
  double answers = 0;             // chance that a gesture taps the answer the game posts (eng::Answers)
  float dt = 1.f / 60;
  int width = 0, height = 0;  // 0: each session picks one of a few phone and tablet screens
  std::string scene;          // empty: every session starts at the splash
  // What every session's engine starts from; each session sets its own screen, seed and files.
  EngineOptions engine;
  SceneWatch::Limits limits;
};

// The monkey: plays seeded random input on the game headless, session after session (each a
// fresh game in a child process, from the splash, until the game quits or its share of the
// events is played), on settings and snapshots in a temporary folder of its own; now and then a
// session starts as a first start, with no settings. Prints each session, each fault (a crash or
// sanitizer report, an error line, a stuck screen) with the command that replays it, and a
// summary. The same seed and events play the same run. Returns 0 when it found no fault, 1 when it
// could not start, 3 when it found one.
int runMonkey(const MonkeyOptions& options, std::ostream& out, std::ostream& err);

}  // namespace eng
