#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/Input.h"
#include "platform/runner/harness/Script.h"
#include "platform/runner/loop/RunDriver.h"

namespace eng {

class Engine;

// Plays a driver script against the running engine, one frame at a time: call beforeFrame()
// before each Engine::step and afterFrame() after it. Pointer steps feed the engine's input as
// pointer 0; each step writes a `step` trace event when it ends. Times are unscaled seconds.
class ScriptRunner final : public RunDriver {
 public:
  ScriptRunner(Engine& engine, std::vector<ScriptStep> steps);
  ~ScriptRunner() override;
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  void beforeFrame() override;
  void afterFrame() override;

  State state() const override { return state_; }
  // The failing step's index, op and fault ("step 3 (wait_scene HammerScene) timed out after 10 s").
  const std::string& failure() const { return failure_; }
  // When the last step ended (Finished only).
  double finishedAt() const override { return prevEnd_; }
  size_t stepIndex() const override { return index_; }

 private:
  enum class Progress { Pending, Done, DoneAfterFrame, Failed };

  Progress tick(const ScriptStep& s, double now);
  Progress tickTap(const ScriptStep& s, double now);
  Progress tickMove(const ScriptStep& s, double now);
  Progress tickDrag(const ScriptStep& s, double now);
  Progress tickRub(const ScriptStep& s, double now);
  Progress tickKey(const ScriptStep& s, double now);
  Progress tickFocus(const ScriptStep& s, double now);
  // Space down, then up once held for the step's `seconds` (at least a tap's).
  Progress tickChoose(const ScriptStep& s, double now);
  // Whether the highlight is on the step's object (false, with the run failed, when it names none).
  bool focusOn(const ScriptTarget& target, bool& failed);
  Progress tickWaitScene(const ScriptStep& s, double now);
  Progress tickWaitActive(const ScriptStep& s, double now);
  Progress dump(const ScriptStep& s);
  Progress screenshot(const ScriptStep& s);
  bool resolve(const ScriptTarget& target, Vec2& screen);
  void pointer(PointerPhase phase, Vec2 at);
  Progress fail(const std::string& fault);
  void endStep(double now);

  Engine& engine_;
  std::vector<ScriptStep> steps_;
  State state_ = State::Running;
  std::string failure_;
  size_t index_ = 0;
  bool begun_ = false, endsAfterFrame_ = false;
  int phase_ = 0;
  double startedAt_ = 0, prevEnd_ = 0;
  Vec2 from_, dest_, pointer_;
  float amplitude_ = 0;
  bool held_ = false;
  bool chooseDown_ = false;
  double chosenAt_ = 0;
  std::string lastLoaded_;
  int sceneListener_ = 0;
};

}  // namespace eng
