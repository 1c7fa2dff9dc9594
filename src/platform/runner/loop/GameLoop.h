#pragma once
#include <memory>
#include <optional>
#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

namespace eng {

class Engine;
class RunDriver;
class WindowInput;

// Runs frames until the game quits, `until` seconds of unscaled time have passed, the script fails
// or ends (0.5 s after its last step, unless `until` says longer), or a stop signal came
// (StopSignals; the exit code is then 128 + the signal).
class GameLoop {
 public:
  GameLoop(Engine& engine, RunDriver* script, std::optional<double> until)
      : engine_(engine), script_(script), until_(until) {}

  // Fixed steps of dt seconds as fast as the machine allows. Returns the exit code: 0, or 3 if
  // the script failed.
  int runHeadless(float dt);
  // Window events, measured frame time (at most 1/3 s) and pacing toward the target frame rate.
  int runWindowed();
#ifdef __EMSCRIPTEN__
  // Frames on the browser's animation frames, for the page's life: window events and measured
  // time, or fixed steps of `fixedDt` seconds when it is above zero. The engine and the script are
  // kept on the heap, since the page calls the frames after this call has unwound its caller; when
  // the run is over the app quits (the trace's last line) and the page hears "sizzle-quit".
  [[noreturn]] static void runInBrowser(std::unique_ptr<Engine> engine, std::unique_ptr<RunDriver> script,
                                        std::optional<double> until, float fixedDt);
  // The engine the page's frames run (for the page's test probe); null before runInBrowser.
  static Engine* pageEngine();
#endif

 private:
  // One frame with the script around it; false when the run is over.
  bool frame(float dt);
  bool over() const;
  // The exit code; notes a script that --until cut short.
  int finish();

#ifdef __EMSCRIPTEN__
  static void browserFrame(void* loop);
  static int pageVisibility(int type, const EmscriptenVisibilityChangeEvent* e, void* loop);
  WindowInput* input_ = nullptr;
  float fixedDt_ = 0;
  double lastFrameMs_ = 0;
#endif
  Engine& engine_;
  RunDriver* script_;
  std::optional<double> until_;
};

}  // namespace eng
