/*
 * Advances the frame clock, adding real time to the unscaled total before a suspension zeroes dt
 * for the rest.
 */
#include "platform/time/Time.h"

#include "platform/core/TraceEvents.h"

namespace eng {

void Time::setTimeScale(float s) {
  if (s < 0) s = 0;
  timeScale_ = s;
  traceTimeScale(trace_, s);
}

void Time::beginFrame(float dt) {
  unscaledTime_ += dt;
  ++frame_;
  if (suspended_) dt = 0;
  unscaledDelta_ = dt;
  deltaTime_ = dt * timeScale_;
  time_ += deltaTime_;
}

}  // namespace eng
