#pragma once
#include <cstdint>
#include <functional>

namespace eng {

// Frame clock. Scaled values follow timeScale; a scale of 0 stops game time.
class Time {
 public:
  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDelta_; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  double timeSinceLevelLoad() const { return time_ - levelLoadedAt_; }
  std::int64_t frameCount() const { return frame_; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float s);

  // Engine side: advance by one frame of dt real seconds.
  void beginFrame(float dt);
  void markLevelLoaded() { levelLoadedAt_ = time_; }
  std::function<void(float)> onTimeScale;  // the trace listens

 private:
  float deltaTime_ = 0, unscaledDelta_ = 0, timeScale_ = 1;
  double time_ = 0, unscaledTime_ = 0, levelLoadedAt_ = 0;
  std::int64_t frame_ = 0;
};

}  // namespace eng
