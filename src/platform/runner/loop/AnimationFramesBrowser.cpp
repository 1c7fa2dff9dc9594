#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "platform/Engine.h"
#include "platform/runner/loop/GameLoop.h"
#include "platform/runner/loop/RunDriver.h"
#include "platform/runner/loop/WindowInput.h"
#include "platform/services/App.h"

namespace eng {

namespace {
constexpr float kLongestFrame = 1.f / 3;  // a tab that stalled must not make the game leap
}  // namespace

// A hidden tab gets no animation frames, so the window's own notice would only be read on coming
// back: the page's notice suspends the engine at once instead, and the time away is no frame.
int GameLoop::pageVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* arg) {
  GameLoop& loop = *static_cast<GameLoop*>(arg);
  loop.engine_.setSuspended(Suspension::Hidden, e->hidden != 0);
  if (!e->hidden) loop.lastFrameMs_ = emscripten_get_now();
  return 0;
}

namespace {
Engine* runningEngine = nullptr;
}  // namespace

Engine* GameLoop::pageEngine() { return runningEngine; }

void GameLoop::runInBrowser(std::unique_ptr<Engine> engine, std::unique_ptr<RunDriver> script,
                            std::optional<double> until, float fixedDt) {
  static std::unique_ptr<Engine> keptEngine = std::move(engine);
  runningEngine = keptEngine.get();
  static std::unique_ptr<RunDriver> keptScript = std::move(script);
  static WindowInput input(*keptEngine);
  static GameLoop loop(*keptEngine, keptScript.get(), until);
  loop.input_ = &input;
  loop.fixedDt_ = fixedDt;
  loop.lastFrameMs_ = emscripten_get_now();
  emscripten_set_visibilitychange_callback(&loop, false, &GameLoop::pageVisibility);
  emscripten_set_main_loop_arg(&GameLoop::browserFrame, &loop, 0, true);
  __builtin_unreachable();
}

void GameLoop::browserFrame(void* arg) {
  GameLoop& loop = *static_cast<GameLoop*>(arg);
  const bool wasSuspended = loop.engine_.suspended();
  const bool open = loop.input_->poll();
  const double now = emscripten_get_now();
  // Back from a hidden tab, the time spent away is no frame of the game's.
  if (wasSuspended && !loop.engine_.suspended()) loop.lastFrameMs_ = now;
  const float measured = std::min(static_cast<float>((now - loop.lastFrameMs_) / 1000), kLongestFrame);
  loop.lastFrameMs_ = now;
  const float dt = loop.fixedDt_ > 0 ? loop.fixedDt_ : measured;
  if (open && !loop.over() && loop.frame(dt)) return;
  emscripten_cancel_main_loop();
  const int code = loop.finish();
  if (!loop.engine_.app().quitRequested()) loop.engine_.app().Quit();
  EM_ASM(
      {
        if (Module.sizzleQuit) Module.sizzleQuit($0);
      },
      code);
}

}  // namespace eng
