// The snapshot on the steak's real route (the demo's player from start-up to the final table):
// every frame around the press against an ordinary frame of the final table, vsync off, and the
// whole save against a bare TurboJPEG encode of the same pixels.
#include <SDL.h>
#include <turbojpeg.h>

#include <algorithm>
#include <chrono>

#include "../BenchEngine.h"
#include "Figures.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/render/Renderer.h"
#include "platform/runner/DemoScript.h"
#include "platform/runner/ScriptRunner.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/BackgroundJobs.h"
#include "presentation/ScreenShotScript.h"

using namespace eng;

namespace {

constexpr float kDt = 1.f / 60;
constexpr int kBefore = 2, kAfter = 12;         // frames around the press that count as the snapshot's
constexpr int kShownFrom = 40, kShownTo = 100;  // frames after the press that show the panel at rest
constexpr int kLongestRoute = 60 * 60 * 5;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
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
  std::vector<double> ms;  // every frame of the final table, in order
  int press = -1;          // index of the frame the camera button was pressed in
  double saved = 0;        // press to file written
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
    engine.step(kDt);
    const double ms = msSince(start);
    script.afterFrame();
    if (!final) continue;
    out.ms.push_back(ms);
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

void measure(std::vector<Figure>& out, bool window) {
  BenchDir dir(window ? "figures-snapshot-window" : "figures-snapshot");
  EngineOptions options = benchOptions(dir);
  options.headless = !window;
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");  // every frame as it costs, not as the display paces it
  const char* where = window ? "window, vsync off" : "headless";
  RouteFrames frames;
  std::vector<std::uint8_t> rgba;
  {
    Engine engine(options);
    if (!playRoute(engine, frames)) {
      out.push_back(
          {std::string("snapshot frames on the steak's route (") + where + ")", "the route did not reach it", "", ""});
      return;
    }
    engine.renderer().readPixels(rgba, frames.width, frames.height);
  }
  // Ordinary frames: the final table's before the press (past the first second's uploads), and the
  // panel's once it is at rest, which draws more than the table alone.
  const auto medianOf = [&](int from, int to) {
    return median(std::vector<double>(frames.ms.begin() + from, frames.ms.begin() + to));
  };
  const double table = medianOf(std::min(60, frames.press - kBefore), frames.press - kBefore);
  const double panel = medianOf(frames.press + kShownFrom, frames.press + kShownTo);
  double worst = -1e9;  // the most a frame costs above its ordinary one
  int worstAt = 0;
  std::string around;
  for (int i = frames.press - kBefore; i <= frames.press + kAfter; ++i) {
    const double extra = frames.ms[i] - (i <= frames.press ? table : std::max(table, panel));
    if (extra > worst) {
      worst = extra;
      worstAt = i - frames.press;
    }
    around += (around.empty() ? "" : " ") + fixed(frames.ms[i], 1);
  }
  out.push_back({std::string("snapshot: every frame from 2 before the press to 12 after (") + where + ")",
                 "at most " + fixed(worst, 1) + " ms over its ordinary frame (frame " + std::to_string(worstAt) +
                     " from the press; all, ms: " + around + ")",
                 "ordinary frames: the final table " + fixed(table, 1) + " ms, the panel on show " + fixed(panel, 1) +
                     " ms; goal at most 4 ms more",
                 verdictAtMost(worst, 4, "ms")});
  out.push_back({std::string("snapshot: press to file written (") + where + ", off the main thread)",
                 fixed(frames.saved, 1) + " ms",
                 "bare TurboJPEG encode of the same " + std::to_string(frames.width) + "x" +
                     std::to_string(frames.height) + " pixels " +
                     fixed(bareEncodeMs(rgba, frames.width, frames.height), 1) + " ms",
                 ""});
}

}  // namespace

void snapshotFigures(std::vector<Figure>& out, bool window) {
  measure(out, false);
  if (window) measure(out, true);
}
