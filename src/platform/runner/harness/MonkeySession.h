#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Engine.h"
#include "platform/runner/harness/SceneWatch.h"

namespace eng {

// One life of the game under the monkey: from its start scene until the game quits, the events
// run out, the screen is stuck, the deadline passes or a stop signal comes.
struct MonkeySessionPlan {
  EngineOptions engine;  // headless; its seed also seeds the monkey's hand
  std::uint64_t events = 10000;
  std::string scene;  // empty: the first of the build order (the splash)
  float dt = 1.f / 60;
  double answers = 0;  // chance that a gesture taps a posted answer (eng::Answers)
  SceneWatch::Limits limits;
  std::function<bool()> pastDeadline;  // asked now and then; empty for none
};

// Plays the session and tells `report` what happens as it happens, one line each:
//   "scene NAME SECONDS"    a scene loaded, so many seconds of game time into the session
//   "events N"              N events so far (every 1000)
//   "gate OP", "link URL"   the grown-ups' gate shown, passed or cancelled; a link opened
//   "error TEXT"            an error line was logged
//   "stuck SCENE: WHY"      the screen is stuck; the session ends
//   "end HOW EVENTS FRAMES SECONDS"  HOW is quit, events, stuck, deadline, stopped or unloadable
// Returns the events played.
std::uint64_t playMonkeySession(const MonkeySessionPlan& plan, const std::function<void(const std::string&)>& report);

}  // namespace eng
