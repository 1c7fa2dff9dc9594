#pragma once
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/runner/harness/Script.h"

namespace eng {

class Engine;
struct PointerInput;

// Records the touches, moves and back keys of a session as a runner script with the same timings
// (each step's `at`, unscaled seconds since the start), ending with a quit when the session ended,
// so that a session played by hand replays as a regression script. Only pointer 0 (the mouse or
// the first finger) is kept, since a script drives that one; moves within one frame merge into
// one, as the input merges them.
class InputRecorder {
 public:
  // Listens to the engine's input; open() says whether the file could be made.
  InputRecorder(Engine& engine, const std::string& path);
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  bool open() const { return out_.is_open(); }
  // Writes the script, its quit at the engine's time now; false when the write failed.
  bool save();

 private:
  struct Step {
    StepOp op;
    double at;
    Vec2 canvas;  // press and move
  };

  void pointer(const PointerInput& p);
  void add(StepOp op, Vec2 screen);

  Engine& engine_;
  std::ofstream out_;
  std::vector<Step> steps_;
  Vec2 lastScreen_;
  bool warnedOthers_ = false;
};

}  // namespace eng
