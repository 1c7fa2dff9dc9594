#pragma once
#include <cstdint>

namespace eng {

class Trace;

// Frame clock. Scaled values follow timeScale; a scale of 0 stops game time. Setting the scale
// writes a `timescale` trace event.
class Time {
 public:
  explicit Time(Trace& trace) : trace_(trace) {}

  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDelta_; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  double timeSinceLevelLoad() const { return time_ - levelLoadedAt_; }
  std::int64_t frameCount() const { return frame_; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float s);
  // While suspended (the app out of sight) both deltas are 0 and game time stands still;
  // unscaledTime, the run's clock that the trace and scripts keep time by, goes on.
  void setSuspended(bool on) { suspended_ = on; }
  // Whether game time stands still this frame: a time scale of 0, or suspended.
  bool stopped() const { return timeScale_ == 0 || suspended_; }

  // Engine side: advance by one frame of dt real seconds.
  void beginFrame(float dt);
  void markLevelLoaded() { levelLoadedAt_ = time_; }

 private:
  Trace& trace_;
  float deltaTime_ = 0, unscaledDelta_ = 0, timeScale_ = 1;
  double time_ = 0, unscaledTime_ = 0, levelLoadedAt_ = 0;
  std::int64_t frame_ = 0;
  bool suspended_ = false;
};

}  // namespace eng
