#include "platform/time/Time.h"

#include "platform/core/TraceEvents.h"

namespace eng {

void Time::setTimeScale(float s) {
  if (s < 0) s = 0;
  timeScale_ = s;
  traceTimeScale(trace_, s);
}

void Time::beginFrame(float dt) {
  unscaledDelta_ = dt;
  deltaTime_ = dt * timeScale_;
  time_ += deltaTime_;
  unscaledTime_ += dt;
  ++frame_;
}

}  // namespace eng
