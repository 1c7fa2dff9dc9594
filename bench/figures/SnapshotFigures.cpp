// The snapshot on the final table: the main thread's frame that takes it and the frame after,
// against an ordinary frame, and the whole save against a bare TurboJPEG encode of the same pixels.
#include <turbojpeg.h>

#include <algorithm>
#include <chrono>

#include "../BenchEngine.h"
#include "Figures.h"
#include "platform/object/World.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/BackgroundJobs.h"
#include "shell/ScreenShotScript.h"

using namespace eng;

namespace {

constexpr float kDt = 1.f / 60;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Times only the compression, keeping handle set-up and clean-up outside the clock. The null
// buffer makes TurboJPEG allocate the output, so it has to go back through tjFree. A pitch of 0
// means tightly packed rows, width * 4 bytes for RGBA.
double bareEncodeMs(const std::vector<std::uint8_t>& rgba, int width, int height) {
  tjhandle handle = tjInitCompress();
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  const auto start = Clock::now();
  tjCompress2(handle, rgba.data(), width, 0, height, TJPF_RGBA, &jpeg, &size, TJSAMP_444, 100, TJFLAG_ACCURATEDCT);
  const double ms = msSince(start);
  tjFree(jpeg);
  tjDestroy(handle);
  return ms;
}

void measure(std::vector<Figure>& out, bool window) {
  BenchDir dir(window ? "figures-snapshot-window" : "figures-snapshot");
  EngineOptions options = benchOptions(dir);
  options.headless = !window;
  Engine engine(options);
  if (!engine.scenes().LoadSceneNow("FinalScene")) return;
  for (int i = 0; i < 180; ++i) engine.step(kDt);
  auto* shot = engine.world().FindObjectOfType<ScreenShotScript>();
  if (!shot) return;
  const char* where = window ? "window" : "headless";
  double ordinary = 0, capture = 0, after = 0, saved = 0;
  constexpr int kShots = 3;
  for (int n = 0; n < kShots; ++n) {
    auto start = Clock::now();
    engine.step(kDt);
    ordinary += msSince(start) / kShots;
    shot->ScreenshotButtonClicked();
    start = Clock::now();
    engine.step(kDt);  // the capture's frame: readback, panel, hand-over
    capture += msSince(start) / kShots;
    const auto next = Clock::now();
    engine.step(kDt);  // the frame after it, as the route plays it (headless it waits for the worker)
    after += msSince(next) / kShots;
    engine.jobs().waitIdle(std::chrono::seconds(30));
    saved += msSince(start) / kShots;
    engine.step(kDt);  // the answer: trace, link, toast
    shot->CrossClicked();
  }
  const double extra = std::max(capture, after) - ordinary;
  out.push_back(
      {std::string("snapshot: the frame that takes it and the one after (") + where + ")",
       fixed(capture, 1) + " ms and " + fixed(after, 1) + " ms (an ordinary frame " + fixed(ordinary, 1) + " ms)",
       "goal: at most 4 ms more than an ordinary frame", verdictAtMost(extra, 4, "ms")});
  std::vector<std::uint8_t> rgba;
  int width = 0, height = 0;
  engine.renderer().readPixels(rgba, width, height);
  out.push_back({std::string("snapshot: press to file written (") + where + ", off the main thread)",
                 fixed(saved, 1) + " ms",
                 "bare TurboJPEG encode of the same " + std::to_string(width) + "x" + std::to_string(height) +
                     " pixels " + fixed(bareEncodeMs(rgba, width, height), 1) + " ms",
                 ""});
}

}  // namespace

// Each call builds its own engine and folder and drops them on return, so the headless engine is
// gone before the window one starts.
void snapshotFigures(std::vector<Figure>& out, bool window) {
  measure(out, false);
  if (window) measure(out, true);
}
