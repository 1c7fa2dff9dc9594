// The snapshot on the steak's real route (the demo's player from start-up to the final table):
// every frame around the press against an ordinary frame of the final table, vsync off, and the
// whole save against a bare TurboJPEG encode of the same pixels.
#include <SDL.h>
#include <turbojpeg.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "../BenchEngine.h"
#include "Figures.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/render/Renderer.h"
#include "platform/runner/cli/DemoScript.h"
#include "platform/runner/harness/ScriptRunner.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/BackgroundJobs.h"
#include "shell/ScreenShotScript.h"

using namespace eng;

namespace {

constexpr float kDt = 1.f / 60;
constexpr int kBefore = 2, kAfter = 12;         // frames around the press that count as the snapshot's
constexpr int kShownFrom = 40, kShownTo = 100;  // frames after the press that show the panel at rest
constexpr int kLongestRoute = 60 * 60 * 5;
constexpr int kRoutes = 3;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
  return v[v.size() / 2];
}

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

struct RouteFrames {
  std::vector<double> ms;   // every frame of the final table, in order: wall time
  std::vector<double> cpu;  // and the main thread's own CPU time

  int press = -1;    // index of the frame the camera button was pressed in
  double saved = 0;  // press to file written
  int width = 0, height = 0;
};

// Plays the steak's route; drawing starts with the final table, the frames before it are not the
// snapshot's. Headless runs wait for the worker before each frame, by design, so that wait (the
// worker's time, in `saved`) is taken before the frame's clock starts.
bool playRoute(Engine& engine, RouteFrames& out) {
  std::string error;
  auto steps = demoScript(engine.resources(), "steak", error);
  if (!steps) return false;
  // The tap on the camera: its step ends in the frame whose press starts the capture.
  size_t camera = 0;
  while (camera < steps->size() && (*steps)[camera].target.object != "Buttons/CameraButton") ++camera;
  if (camera == steps->size()) return false;
  const auto& order = engine.scenes().buildOrder();
  if (order.empty() || !engine.scenes().LoadSceneNow(order.front())) return false;
  ScriptRunner script(engine, *steps);
  const bool headless = !engine.renderer().hasWindow();
  Clock::time_point pressedAt;
  for (int frame = 0; frame < kLongestRoute && script.state() == ScriptRunner::State::Running; ++frame) {
    const bool final = engine.scenes().activeSceneName() == "FinalScene";
    engine.setDrawing(final);
    if (headless) engine.jobs().waitIdle(std::chrono::seconds(30));
    // The picture is set in the same step that hands it to the worker.
    auto* shot = out.press >= 0 ? engine.world().FindObjectOfType<ScreenShotScript>() : nullptr;
    if (shot && shot->screenShot() && out.saved == 0 && engine.jobs().waitIdle(std::chrono::milliseconds(0)))
      out.saved = msSince(pressedAt);
    const size_t before = script.stepIndex();
    script.beforeFrame();
    const auto start = Clock::now();
    const double cpuStart = threadCpuMs();
    engine.step(kDt);
    const double ms = msSince(start), cpu = threadCpuMs() - cpuStart;
    script.afterFrame();
    if (!final) continue;
    out.ms.push_back(ms);
    out.cpu.push_back(cpu);
    if (out.press < 0 && before <= camera && script.stepIndex() > camera) {
      out.press = static_cast<int>(out.ms.size()) - 1;
      pressedAt = start;
    }
    if (out.press >= 0 && static_cast<int>(out.ms.size()) > out.press + kShownTo && out.saved > 0) break;
  }
  engine.jobs().waitIdle(std::chrono::seconds(30));
  out.width = engine.renderer().width();
  out.height = engine.renderer().height();
  return out.press >= kBefore + 30 && static_cast<int>(out.ms.size()) > out.press + kShownTo;
}

// What the frames around the press cost above their ordinary frames: the final table's before the
// press (past the first second's uploads), and the panel's at rest after it, which draws more.
struct AroundPress {
  std::vector<double> frames;  // from kBefore before the press to kAfter after it
  double table = 0, panel = 0;
};

AroundPress around(const std::vector<double>& ms, int press) {
  const auto medianOf = [&](int from, int to) {
    return median(std::vector<double>(ms.begin() + from, ms.begin() + to));
  };
  AroundPress a;
  a.table = medianOf(std::min(60, press - kBefore), press - kBefore);
  a.panel = medianOf(press + kShownFrom, press + kShownTo);
  a.frames.assign(ms.begin() + press - kBefore, ms.begin() + press + kAfter + 1);
  return a;
}

// Each frame's and each ordinary frame's median over the runs.
AroundPress medianOver(const std::vector<AroundPress>& runs) {
  AroundPress m;
  const auto over = [&](auto pick) {
    std::vector<double> v;
    for (const AroundPress& r : runs) v.push_back(pick(r));
    return median(v);
  };
  m.table = over([](const AroundPress& r) { return r.table; });
  m.panel = over([](const AroundPress& r) { return r.panel; });
  for (size_t i = 0; i < runs.front().frames.size(); ++i)
    m.frames.push_back(over([i](const AroundPress& r) { return r.frames[i]; }));
  return m;
}

Figure aroundFigure(const AroundPress& a, const std::string& what) {
  double worst = -1e9;  // the most a frame costs above its ordinary one
  int worstAt = 0;
  std::string all;
  for (size_t i = 0; i < a.frames.size(); ++i) {
    const int offset = static_cast<int>(i) - kBefore;
    const double extra = a.frames[i] - (offset <= 0 ? a.table : std::max(a.table, a.panel));
    if (extra > worst) {
      worst = extra;
      worstAt = offset;
    }
    all += (all.empty() ? "" : " ") + fixed(a.frames[i], 1);
  }
  return {what,
          "at most " + fixed(worst, 1) + " ms over its ordinary frame (frame " + std::to_string(worstAt) +
              " from the press; all, ms: " + all + ")",
          "ordinary frames: the final table " + fixed(a.table, 1) + " ms, the panel on show " + fixed(a.panel, 1) +
              " ms; goal at most 4 ms more",
          verdictAtMost(worst, 4, "ms")};
}

void measure(std::vector<Figure>& out, bool window) {
  BenchDir dir(window ? "figures-snapshot-window" : "figures-snapshot");
  EngineOptions options = benchOptions(dir);
  options.headless = !window;
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");  // every frame as it costs, not as the display paces it
  const std::string where = window ? "window, vsync off" : "headless";
  std::vector<AroundPress> wall, cpu;
  std::vector<double> saved;
  std::vector<std::uint8_t> rgba;
  int width = 0, height = 0;
  for (int run = 0; run < kRoutes; ++run) {
    RouteFrames frames;
    Engine engine(options);
    if (!playRoute(engine, frames)) {
      out.push_back({"snapshot frames on the steak's route (" + where + ")", "the route did not reach it", "", ""});
      return;
    }
    wall.push_back(around(frames.ms, frames.press));
    cpu.push_back(around(frames.cpu, frames.press));
    saved.push_back(frames.saved);
    engine.renderer().readPixels(rgba, width, height);
  }
  const std::string span =
      "every frame from 2 before the press to 12 after, median of " + std::to_string(kRoutes) + " routes (" + where;
  out.push_back(aroundFigure(medianOver(wall), "snapshot: " + span + ")"));
  if (window) out.push_back(aroundFigure(medianOver(cpu), "snapshot: " + span + ", the main thread's CPU time)"));
  out.push_back({"snapshot: press to file written (" + where + ", off the main thread)",
                 fixed(median(saved), 1) + " ms",
                 "bare TurboJPEG encode of the same " + std::to_string(width) + "x" + std::to_string(height) +
                     " pixels " + fixed(bareEncodeMs(rgba, width, height), 1) + " ms",
                 ""});
}

}  // namespace

void snapshotFigures(std::vector<Figure>& out, bool window) {
  measure(out, false);
  if (window) measure(out, true);
}
