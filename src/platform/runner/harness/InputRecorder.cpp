/*
 * Collects the pointer and back-key events of a running engine as script steps in memory and
 * writes them as JSON in one go. The constructor opens the file and starts listening, pointer()
 * turns events into steps, add() stamps them with the time, and save() writes them. The file stays
 * empty until save(), so a session that ends without it leaves no steps.
 */
#include "platform/runner/harness/InputRecorder.h"

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/runner/harness/TargetFinder.h"
#include "platform/time/Time.h"

namespace eng {

InputRecorder::InputRecorder(Engine& engine, const std::string& path) : engine_(engine), out_(path) {
  engine_.input().setPointerObserver([this](const PointerInput& p) { pointer(p); });
  engine_.input().setBackKeyObserver([this] { add(StepOp::Key, {}); });
}

// The observers hold `this`, so they must go before the recorder does, and the engine must still
// be alive here.
InputRecorder::~InputRecorder() {
  engine_.input().setPointerObserver({});
  engine_.input().setBackKeyObserver({});
}

void InputRecorder::pointer(const PointerInput& p) {
  if (p.id != 0) {
    if (!warnedOthers_) Log::warn("the recording keeps the first finger only");
    warnedOthers_ = true;
    return;
  }
  switch (p.phase) {
    case PointerPhase::Down:
      add(StepOp::Press, p.position);
      break;
    case PointerPhase::Move:
      add(StepOp::Move, p.position);
      break;
    case PointerPhase::Up:
      // A release lifts where the pointer last was; a lift elsewhere moves there first.
      if (p.position.x != lastScreen_.x || p.position.y != lastScreen_.y) add(StepOp::Move, p.position);
      add(StepOp::Release, p.position);
      break;
  }
}

void InputRecorder::add(StepOp op, Vec2 screen) {
  const double now = engine_.time().unscaledTime();
  // Pressed or moved before any canvas is up: the screen's centre stands in, as the script's would.
  Vec2 canvas;
  // Back keys and releases carry no position of use; skipping them keeps lastScreen_ where the
  // pointer last was.
  if (op == StepOp::Press || op == StepOp::Move) {
    lastScreen_ = screen;
    canvas = TargetFinder(engine_.world()).screenToCanvas(screen).value_or(Vec2{});
  }
  // Moves to (10, 20) and then (30, 40) at the same time leave one step at (30, 40). A press
  // between them keeps both.
  if (op == StepOp::Move && !steps_.empty() && steps_.back().op == StepOp::Move && steps_.back().at == now) {
    steps_.back().canvas = canvas;
    return;
  }
  steps_.push_back({op, now, canvas});
}

bool InputRecorder::save() {
  nlohmann::json script = nlohmann::json::array();
  for (const Step& s : steps_) {
    nlohmann::json j{{"at", s.at}};
    switch (s.op) {
      case StepOp::Press:
        j["press"] = {s.canvas.x, s.canvas.y};
        break;
      case StepOp::Move:
        j["move"] = {s.canvas.x, s.canvas.y};
        j["duration"] = 0;
        break;
      case StepOp::Release:
        j["release"] = true;
        break;
      default:
        j["key"] = "Back";
        break;
    }
    script.push_back(std::move(j));
  }
  script.push_back({{"at", engine_.time().unscaledTime()}, {"quit", true}});
  // One step a line, so that a recording reads and diffs as a hand-written script does.
  out_ << "[\n";
  for (size_t i = 0; i < script.size(); ++i) out_ << "  " << script[i].dump() << (i + 1 < script.size() ? ",\n" : "\n");
  out_ << "]\n";
  // Flushed before the test, so that a failure to write buffered text shows in the result.
  out_.flush();
  return static_cast<bool>(out_);
}

}  // namespace eng
