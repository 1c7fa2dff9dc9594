#include "platform/runner/loop/GameLoop.h"

#include <SDL.h>

#include <algorithm>

#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/runner/loop/RunDriver.h"
#include "platform/runner/loop/StopSignals.h"
#include "platform/runner/loop/WindowInput.h"
#include "platform/services/App.h"
#include "platform/time/Time.h"

namespace eng {

namespace {
constexpr double kLingerAfterScript = 0.5;  // seconds shown after the last step, so its effect is seen
constexpr float kLongestFrame = 1.f / 3;    // a stall longer than this would make the game leap
constexpr double kEpsilon = 1e-6;
constexpr int kSuspendedWaitMs = 100;  // the run's clock (--until, a script) still ticks this often
}  // namespace

bool GameLoop::over() const {
  const double now = engine_.time().unscaledTime();
  if (engine_.app().quitRequested() || StopSignals::received()) return true;
  if (until_ && now + kEpsilon >= *until_) return true;
  if (!script_) return false;
  if (script_->state() == RunDriver::State::Failed) return true;
  return script_->state() == RunDriver::State::Finished && !until_ &&
         now + kEpsilon >= script_->finishedAt() + kLingerAfterScript;
}

int GameLoop::finish() {
  if (const int signal = StopSignals::received()) {
    Log::info("stopped by signal " + std::to_string(signal));
    return 128 + signal;  // as a shell reports a process ended by that signal
  }
  if (!script_) return 0;
  const bool cutShort = until_ && engine_.time().unscaledTime() + kEpsilon >= *until_;
  if (script_->state() == RunDriver::State::Running && cutShort && !engine_.app().quitRequested())
    Log::warn("--until stopped the run during script step " + std::to_string(script_->stepIndex()));
  return script_->state() == RunDriver::State::Failed ? 3 : 0;
}

bool GameLoop::frame(float dt) {
  if (script_) script_->beforeFrame();
  if (over()) return false;
  engine_.step(dt);
  if (script_) script_->afterFrame();
  return !over();
}

int GameLoop::runHeadless(float dt) {
  while (!over() && frame(dt)) {
  }
  return finish();
}

int GameLoop::runWindowed() {
  WindowInput input(engine_);
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  while (!over()) {
    const bool wasSuspended = engine_.suspended();
    // Out of sight nothing is drawn, so nothing paces the loop: wait for the window's news instead.
    if (wasSuspended) SDL_WaitEventTimeout(nullptr, kSuspendedWaitMs);
    if (!input.poll()) break;
    // Coming back, the time spent away is no frame of the game's.
    if (wasSuspended && !engine_.suspended()) last = SDL_GetPerformanceCounter();
    const Uint64 now = SDL_GetPerformanceCounter();
    const float dt = std::min(static_cast<float>((now - last) / frequency), kLongestFrame);
    last = now;
    if (!frame(dt)) break;
    // Vsync already holds the frame when the target matches the display; the delay covers the rest.
    const int fps = engine_.app().targetFrameRate();
    if (fps <= 0) continue;
    const double spent = (SDL_GetPerformanceCounter() - last) / frequency;
    const double budget = 1.0 / fps;
    if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000));
  }
  return finish();
}

}  // namespace eng
