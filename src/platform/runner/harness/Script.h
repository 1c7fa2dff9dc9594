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
  Focus,      // presses Tab until the highlight is on the object (and with `choose`, Space there)
  WaitFocus,  // waits until the highlight (scanning) is on the object (and with `choose`, ...)
  App,        // "hide" sends the app to the background as a phone would; "show" brings it back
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
  ScriptTarget target;       // tap, press, move, drag (from), rub, wait_active, dump, focus, wait_focus
  ScriptTarget to;           // drag
  double duration = 0.5;     // move, drag
  double seconds =
      1;  // rub: how long; wait: the delay; key, focus, wait_focus: how long Space or Enter is held (0: a tap)
  double timeout = 10;    // wait_scene, wait_active, wait_focus
  std::string text;       // key name, app change, scene name or screenshot file
  bool choose = false;    // focus, wait_focus: then press Space there (held for `seconds`)
  bool optional = false;  // tap, focus: a target that is not there skips the step instead of failing

  static const char* opName(StepOp op);
  // "wait_scene HammerScene", "drag Picture", "tap [0, 120]": for messages.
  std::string describe() const;
};

// The keys a `key` step presses: the back key, the highlight's moves and its choose key.
inline constexpr const char* kScriptKeyNames = "Escape, Back, Tab, Right, Down, Left, Up, Space or Enter";
bool scriptKeyKnown(const std::string& name);

// Reads a JSON list of steps. On an empty text, bad JSON, JSON that is not a list, an unknown op or
// a missing or mistyped field, returns nothing and sets `error` to one line naming the fault (and
// the step index for a step's).
std::optional<std::vector<ScriptStep>> parseScript(const std::string& json, std::string& error);

}  // namespace eng
