/*
 * Plays a list of steps against a running engine, one current step at a time. beforeFrame starts
 * the step when it is due and ticks it, which may push input for the coming frame; afterFrame
 * closes steps whose input had to be handled by that frame first. Both calls are therefore needed
 * around each engine step, in that order. The tick methods share phase_, startedAt_ and the
 * pointer fields, which carry a step from frame to frame. A fault stores its message and stops the
 * run.
 */
#include "platform/runner/harness/ScriptRunner.h"

#include <cmath>
#include <cstdio>

#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/ShortText.h"
#include "platform/core/TraceEvents.h"
#include "platform/files/FileSystem.h"
#include "platform/image/PngEncoder.h"
#include "platform/input/Focus.h"
#include "platform/object/World.h"
#include "platform/render/Renderer.h"
#include "platform/runner/harness/ObjectDump.h"
#include "platform/runner/harness/TargetFinder.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/App.h"
#include "platform/time/Time.h"

namespace eng {

namespace {
constexpr double kTapHold = 0.05;  // seconds between a tap's press and release
constexpr double kRubStrokes = 2;  // back-and-forth strokes a second
constexpr float kRubReach = 0.4f;  // share of the object's width the rub swings to either side
constexpr double kEpsilon = 1e-6;
constexpr int kMostFocusPresses = 100;  // a focus step that has not reached its object by then fails  // summed frame
                                        // steps land a hair off round times

std::string seconds(double s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g s", s);
  return buf;
}
}  // namespace

// lastLoaded_ starts as the active scene, so a wait_scene for the scene already running ends at
// once. The listener captures this, so the destructor has to remove it. The pointer starts
// mid-screen, which is where a first move step sets out from.
ScriptRunner::ScriptRunner(Engine& engine, std::vector<ScriptStep> steps)
    : engine_(engine), steps_(std::move(steps)), lastLoaded_(engine.scenes().activeSceneName()) {
  sceneListener_ = engine_.scenes().addSceneLoadedListener([this](const std::string& scene) { lastLoaded_ = scene; });
  pointer_ = {engine_.app().screenWidth() * 0.5f, engine_.app().screenHeight() * 0.5f};
  // beforeFrame indexes steps_ without a bounds check, so an empty list must never be in the
  // Running state.
  if (steps_.empty()) state_ = State::Finished;
}

ScriptRunner::~ScriptRunner() { engine_.scenes().removeSceneLoadedListener(sceneListener_); }

// Loops so that steps which finish without needing a frame run back to back: a wait of 0, a dump
// and the press of a tap can all fall before the same frame.
void ScriptRunner::beforeFrame() {
  while (state_ == State::Running && !endsAfterFrame_) {
    const ScriptStep& s = steps_[index_];
    const double now = engine_.time().unscaledTime();
    if (!begun_) {
      // If the last step ended at 2.0, an after of 0.5 makes this one due at 2.5. An at that has
      // already passed starts the step immediately.
      const double start = s.at ? *s.at : prevEnd_ + s.after;
      if (now + kEpsilon < start) return;
      begun_ = true;
      startedAt_ = now;
      phase_ = 0;
    }
    switch (tick(s, now)) {
      case Progress::Pending:
      case Progress::Failed:
        return;
      case Progress::DoneAfterFrame:
        // The flag stops the loop here and on further calls until afterFrame clears it, so the
        // next step cannot add input before the engine has handled this step's.
        endsAfterFrame_ = true;
        return;
      case Progress::Done:
        endStep(now);
        break;
    }
    // The reference s still names the step just ended, although endStep has moved index_ on. Its
    // trace entry is already written when Quit is called.
    if (s.op == StepOp::Quit) {
      engine_.app().Quit();
      return;
    }
  }
}

void ScriptRunner::afterFrame() {
  if (state_ == State::Running && endsAfterFrame_) endStep(engine_.time().unscaledTime());
}

// The trace needs the index of the step that ended, so it is written before index_ moves. The time
// given here is what the next step's after counts from.
void ScriptRunner::endStep(double now) {
  traceStep(engine_.trace(), index_, ScriptStep::opName(steps_[index_].op));
  prevEnd_ = now;
  begun_ = endsAfterFrame_ = false;
  if (++index_ == steps_.size()) state_ = State::Finished;
}

// Returns Failed so that a tick can end with return fail(...). The index and description are added
// here, so callers pass only the fault, as in "step 3 (tap Steak) timed out after 10 s".
ScriptRunner::Progress ScriptRunner::fail(const std::string& fault) {
  failure_ = "step " + std::to_string(index_) + " (" + steps_[index_].describe() + ") " + fault;
  state_ = State::Failed;
  Log::error(failure_);
  return Progress::Failed;
}

// On failure the step has already been failed and screen is left untouched; the caller just
// returns Progress::Failed.
bool ScriptRunner::resolve(const ScriptTarget& target, Vec2& screen) {
  std::string error;
  const auto p = TargetFinder(engine_.world()).screenPoint(target, error);
  if (!p) {
    fail("failed: " + error);
    return false;
  }
  screen = *p;
  return true;
}

// Remembers the position as well as pushing the event, since a later move starts from it and a
// release happens at it. Move events leave held_ as it was.
void ScriptRunner::pointer(PointerPhase phase, Vec2 at) {
  engine_.input().pushPointer(phase, 0, at);
  pointer_ = at;
  if (phase == PointerPhase::Down) held_ = true;
  if (phase == PointerPhase::Up) held_ = false;
}

ScriptRunner::Progress ScriptRunner::tick(const ScriptStep& s, double now) {
  switch (s.op) {
    case StepOp::Tap:
      return tickTap(s, now);
    case StepOp::Press:
      if (!resolve(s.target, dest_)) return Progress::Failed;
      pointer(PointerPhase::Down, dest_);
      return Progress::DoneAfterFrame;
    case StepOp::Move:
      return tickMove(s, now);
    case StepOp::Release:
      // A release with nothing held is only warned about, and with no input pushed the script can
      // go on in the same frame.
      if (!held_) {
        Log::warn("step " + std::to_string(index_) + " (release): the pointer was not pressed");
        return Progress::Done;
      }
      pointer(PointerPhase::Up, pointer_);
      return Progress::DoneAfterFrame;
    case StepOp::Drag:
      return tickDrag(s, now);
    case StepOp::Rub:
      return tickRub(s, now);
    case StepOp::Key:
      return tickKey(s, now);
    case StepOp::Focus:
    case StepOp::WaitFocus:
      return tickFocus(s, now);
    case StepOp::App:
      engine_.setSuspended(Suspension::Background, s.text == "hide");
      return Progress::DoneAfterFrame;
    case StepOp::WaitScene:
      return tickWaitScene(s, now);
    case StepOp::WaitActive:
      return tickWaitActive(s, now);
    case StepOp::Dump:
      return dump(s);
    case StepOp::Screenshot:
      return screenshot(s);
    case StepOp::Wait:
      return now - startedAt_ + kEpsilon >= s.seconds ? Progress::Done : Progress::Pending;
    case StepOp::Quit:
      return Progress::Done;
  }
  return Progress::Done;
}

// Presses in one frame and releases in a later one at the same spot, even if the object has moved
// since. At 60 frames a second, 0.05 s is the third frame after the press; kEpsilon keeps a
// rounded-down sum from costing a fourth.
ScriptRunner::Progress ScriptRunner::tickTap(const ScriptStep& s, double now) {
  if (phase_ == 0) {
    if (s.optional && !s.target.isPoint()) {
      std::string error;
      if (!TargetFinder(engine_.world()).findActive(s.target.object, error)) {
        Log::info("step " + std::to_string(index_) + " (" + s.describe() + ") skipped: " + error);
        return Progress::Done;
      }
    }
    // Being optional covers only the lookup above. If the object is found but no screen point can
    // be had for it, the step still fails.
    if (!resolve(s.target, dest_)) return Progress::Failed;
    pointer(PointerPhase::Down, dest_);
    phase_ = 1;
    return Progress::Pending;
  }
  if (now - startedAt_ + kEpsilon < kTapHold) return Progress::Pending;
  pointer(PointerPhase::Up, dest_);
  return Progress::DoneAfterFrame;
}

// The first tick falls through instead of waiting a frame, so a duration of 0 reaches the
// destination at once. Otherwise the position is interpolated: 0.2 s into 0.5 s, t is 0.4, and a
// move from x 100 to 200 is at 140.
ScriptRunner::Progress ScriptRunner::tickMove(const ScriptStep& s, double now) {
  if (phase_ == 0) {
    if (!resolve(s.target, dest_)) return Progress::Failed;
    from_ = pointer_;
    phase_ = 1;
  }
  const double t = s.duration > 0 ? (now - startedAt_) / s.duration : 1;
  if (t + kEpsilon >= 1) {
    pointer(PointerPhase::Move, dest_);
    return Progress::DoneAfterFrame;
  }
  if (t > 0) pointer(PointerPhase::Move, from_ + (dest_ - from_) * static_cast<float>(t));
  return Progress::Pending;
}

ScriptRunner::Progress ScriptRunner::tickDrag(const ScriptStep& s, double now) {
  if (phase_ == 0) {
    // Both ends are resolved before the press, so a missing destination fails the step without the
    // pointer having gone down. Neither end is looked up again during the drag.
    if (!resolve(s.target, from_) || !resolve(s.to, dest_)) return Progress::Failed;
    pointer(PointerPhase::Down, from_);
    phase_ = 1;
    return Progress::Pending;
  }
  if (phase_ == 2) {
    pointer(PointerPhase::Up, dest_);
    return Progress::DoneAfterFrame;
  }
  // The test avoids dividing by zero. A duration of 0 still takes three frames: press, move,
  // release.
  const double t = s.duration > 0 ? (now - startedAt_) / s.duration : 1;
  if (t + kEpsilon >= 1) {
    pointer(PointerPhase::Move, dest_);
    phase_ = 2;  // one frame at the destination before the release, as a hand would pause
  } else {
    pointer(PointerPhase::Move, from_ + (dest_ - from_) * static_cast<float>(t));
  }
  return Progress::Pending;
}

ScriptRunner::Progress ScriptRunner::tickRub(const ScriptStep& s, double now) {
  if (phase_ == 0) {
    if (!resolve(s.target, from_)) return Progress::Failed;
    std::string error;
    const TargetFinder finder(engine_.world());
    const GameObject* go = s.target.isPoint() ? nullptr : finder.findActive(s.target.object, error);
    // An object 200 pixels wide gives a swing of 80 pixels to either side; a canvas point uses the
    // finger's width in place of an object's.
    amplitude_ = kRubReach * (go ? finder.screenWidthOf(*go) : finder.fingerWidth());
    pointer(PointerPhase::Down, from_);
    phase_ = 1;
    return Progress::Pending;
  }
  const double elapsed = now - startedAt_;
  if (elapsed + kEpsilon >= s.seconds) {
    pointer(PointerPhase::Up, pointer_);
    return Progress::DoneAfterFrame;
  }
  // At 2 strokes a second the cycle lasts 0.5 s: full right at 0.125 s, centre at 0.25 s, full
  // left at 0.375 s.
  const float swing = amplitude_ * static_cast<float>(std::sin(2 * 3.14159265358979 * kRubStrokes * elapsed));
  pointer(PointerPhase::Move, from_ + Vec2{swing, 0});
  return Progress::Pending;
}

ScriptRunner::Progress ScriptRunner::tickKey(const ScriptStep& s, double now) {
  Input& in = engine_.input();
  if (s.text == "Escape" || s.text == "Back") {
    in.pushBackKey();
    return Progress::DoneAfterFrame;
  }
  if (s.text != "Space" && s.text != "Enter") {
    // Tab, Right and Down all become Next; Left and Up become Previous.
    in.pushNavKey(s.text == "Left" || s.text == "Up" ? NavKey::Previous : NavKey::Next, true);
    return Progress::DoneAfterFrame;
  }
  if (phase_ == 0) phase_ = 1;
  return tickChoose(s, now);
}

// Shared by key and focus steps. It keeps its own flag and start time because tickFocus uses
// phase_ as a counter and may reach the object long after the step began. A hold of 0 is raised to
// kTapHold.
ScriptRunner::Progress ScriptRunner::tickChoose(const ScriptStep& s, double now) {
  if (!chooseDown_) {
    engine_.input().pushNavKey(NavKey::Choose, true);
    chooseDown_ = true;
    chosenAt_ = now;
    return Progress::Pending;
  }
  if (now - chosenAt_ + kEpsilon < std::max(s.seconds, kTapHold)) return Progress::Pending;
  engine_.input().pushNavKey(NavKey::Choose, false);
  // Must be cleared before the step ends, or the next focus step would go straight to releasing
  // the key instead of looking for its object.
  chooseDown_ = false;
  return Progress::DoneAfterFrame;
}

bool ScriptRunner::focusOn(const ScriptTarget& target, bool& failed) {
  std::string error;
  const auto found = TargetFinder(engine_.world()).matches(target.object, false);
  if (found.size() > 1) {
    // Called just for its error text, which explains the ambiguous name. The failed flag lets
    // tickFocus tell this from a highlight that is not there yet.
    TargetFinder(engine_.world()).findActive(target.object, error);
    fail("failed: " + error);
    failed = true;
    return false;
  }
  return found.size() == 1 && engine_.focus().shown() && engine_.focus().current() == found.front();
}

ScriptRunner::Progress ScriptRunner::tickFocus(const ScriptStep& s, double now) {
  // Once the choose key is down, the hold is finished regardless of where the highlight goes.
  if (chooseDown_) return tickChoose(s, now);
  if (phase_ == 0 && s.optional && TargetFinder(engine_.world()).matches(s.target.object, false).empty()) {
    Log::info("step " + std::to_string(index_) + " (" + s.describe() + ") skipped: no active object");
    return Progress::Done;
  }
  bool failed = false;
  if (focusOn(s.target, failed)) return s.choose ? tickChoose(s, now) : Progress::Done;
  if (failed) return Progress::Failed;
  if (s.op == StepOp::WaitFocus) {
    // Leaves phase 0, so the optional check above applies to the first tick alone; later absence
    // leads to the timeout.
    ++phase_;
    if (now - startedAt_ + kEpsilon >= s.timeout) return fail("timed out after " + seconds(s.timeout));
    return Progress::Pending;
  }
  // Values 0 to 99 each press once, and the highlight is checked again before the next press. The
  // hundredth press thus still gets its check before the step fails.
  if (phase_++ >= kMostFocusPresses)
    return fail("did not reach it in " + std::to_string(kMostFocusPresses) + " presses of Tab");
  engine_.input().pushNavKey(NavKey::Next, true);
  return Progress::Pending;
}

// Needs both the load notice and the active name to match. Success is tested before the timeout,
// so a scene that arrives on the deadline frame still counts.
ScriptRunner::Progress ScriptRunner::tickWaitScene(const ScriptStep& s, double now) {
  if (lastLoaded_ == s.text && engine_.scenes().activeSceneName() == s.text) return Progress::Done;
  if (now - startedAt_ + kEpsilon >= s.timeout) return fail("timed out after " + seconds(s.timeout));
  return Progress::Pending;
}

ScriptRunner::Progress ScriptRunner::tickWaitActive(const ScriptStep& s, double now) {
  const auto found = TargetFinder(engine_.world()).matches(s.target.object, false);
  if (found.size() == 1) return Progress::Done;
  // More than one match fails immediately instead of waiting for the timeout.
  if (found.size() > 1) {
    std::string error;
    TargetFinder(engine_.world()).findActive(s.target.object, error);
    return fail("failed: " + error);
  }
  if (now - startedAt_ + kEpsilon >= s.timeout) return fail("timed out after " + seconds(s.timeout));
  return Progress::Pending;
}

ScriptRunner::Progress ScriptRunner::dump(const ScriptStep& s) {
  std::string error;
  GameObject* go = TargetFinder(engine_.world()).findAny(s.target.object, error);
  if (!go) return fail("failed: " + error);
  traceDump(engine_.trace(), dumpObject(*go, s.target.object));
  // Nothing was pushed for the frame to handle, so the next step may run before the same frame.
  return Progress::Done;
}

ScriptRunner::Progress ScriptRunner::screenshot(const ScriptStep& s) {
  std::vector<std::uint8_t> rgba;
  int width = 0, height = 0;
  std::vector<std::uint8_t> png;
  if (engine_.renderer().readPixels(rgba, width, height)) png = PngEncoder::encode(rgba, width, height);
  // An empty png covers both a failed read and a failed encode, and writeFile is then not called;
  // these and a failed write share one message.
  if (png.empty() || !FileSystem::writeFile(s.text, png, engine_.trace()))
    return fail("failed: could not write " + shortText(s.text));
  return Progress::Done;
}

}  // namespace eng
