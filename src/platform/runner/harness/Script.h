#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace eng {

// Where a step acts: an active object by name or path suffix ("Menu/Steak"), or a canvas point
// in canvas units from the canvas centre, y up.
struct ScriptTarget {
  std::string object;  // empty for a canvas point
  Vec2 point;

  bool isPoint() const { return object.empty(); }
  std::string describe() const;
};

enum class StepOp {
  Tap,
  Press,
  Move,
  Release,
  Drag,
  Rub,
  Key,
  App,  // "hide" sends the app to the background as a phone would; "show" brings it back
  WaitScene,
  WaitActive,
  Dump,
  Screenshot,
  Wait,
  Quit
};

// One step of a driver script. Times are unscaled seconds.
struct ScriptStep {
  StepOp op = StepOp::Wait;
  std::optional<double> at;  // since the run started
  double after = 0;          // since the previous step ended (when `at` is not given)
  ScriptTarget target;       // tap, press, move, drag (from), rub, wait_active, dump
  ScriptTarget to;           // drag
  double duration = 0.5;     // move, drag
  double seconds = 1;        // rub: how long; wait: the delay
  double timeout = 10;       // wait_scene, wait_active
  std::string text;          // key name, app change, scene name or screenshot file
  bool optional = false;     // tap: a target that is not there skips the step instead of failing

  static const char* opName(StepOp op);
  // "wait_scene HammerScene", "drag Picture", "tap [0, 120]": for messages.
  std::string describe() const;
};

// Reads a JSON list of steps. On an empty text, bad JSON, JSON that is not a list, an unknown op or
// a missing or mistyped field, returns nothing and sets `error` to one line naming the fault (and
// the step index for a step's).
std::optional<std::vector<ScriptStep>> parseScript(const std::string& json, std::string& error);

}  // namespace eng
