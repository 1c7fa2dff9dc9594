/*
 * Plays one game session from start to end inside this process. It builds an engine, loads the
 * start scene, then loops: end checks, input from the hand, one engine step, a look for a stuck
 * screen. Lines reach the report callback both from the loop and from listeners on the engine's
 * scenes and trace, so the listeners are attached before the first scene loads. How the loop was
 * left decides the word in the end line.
 */
#include "platform/runner/harness/MonkeySession.h"

#include <cstdio>
#include <filesystem>

#include "platform/Engine.h"
#include "platform/core/Trace.h"
#include "platform/core/TraceEvents.h"
#include "platform/files/FileSystem.h"
#include "platform/image/PngEncoder.h"
#include "platform/render/Renderer.h"
#include "platform/runner/harness/MonkeyHand.h"
#include "platform/runner/loop/StopSignals.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/App.h"
#include "platform/services/Config.h"
#include "platform/time/Time.h"

namespace eng {

namespace {

constexpr std::uint64_t kReportEvery = 1000;
constexpr int kDeadlineEvery = 256;  // frames between looks at the wall clock
// A closed local port: the connection check fails at once instead of waiting on a network.
constexpr const char* kClosedProbe = "http://127.0.0.1:9/";

// Passes the lines a session reports on from the engine's trace.
void listen(Engine& engine, const std::function<void(const std::string&)>& report) {
  // Both captures are references: the engine and the callback must outlive the subscription.
  engine.scenes().addSceneLoadedListener([&report, &engine](const std::string& s) {
    report("scene " + s + " " + std::to_string(engine.time().unscaledTime()));
  });
  engine.trace().setObserver([&report](const char* ev, const std::vector<TraceField>& fields) {
    const std::string_view name(ev);
    // Gives an empty string when the field is missing or holds something other than text, so the
    // line is still reported, just without its detail.
    auto text = [&fields](std::string_view key) {
      for (const auto& [k, v] : fields)
        if (key == k && std::holds_alternative<std::string>(v)) return std::get<std::string>(v);
      return std::string();
    };
    if (name == traceName::kLog && text(traceName::kLevel) == Log::levelName(Log::Level::Error))
      report("error " + text(traceName::kText));
    else if (name == traceName::kGate) report("gate " + text(traceName::kOp));
    else if (name == traceName::kLink) report("link " + text(traceName::kUrl));
  });
}

std::string ending(const char* how, std::uint64_t events, std::uint64_t frames, double seconds) {
  // snprintf cuts at the buffer's end instead of overrunning it. 1200 events over 5400 frames of
  // 1/60 s read "end quit 1200 5400 90.000".
  char buf[128];
  std::snprintf(buf, sizeof buf, "end %s %llu %llu %.3f", how, static_cast<unsigned long long>(events),
                static_cast<unsigned long long>(frames), seconds);
  return buf;
}

// The stuck screen as a picture in the temporary folder, to see what the monkey saw.
std::string screenshot(Engine& engine, std::uint64_t seed) {
  std::vector<std::uint8_t> rgba;
  int width = 0, height = 0;
  // Taking an error code keeps a failed folder lookup from throwing out of the session.
  std::error_code ec;
  const auto path = std::filesystem::temp_directory_path(ec) / ("sizzle-monkey-stuck-" + std::to_string(seed) + ".png");
  // The order matters: readPixels fills the buffer and the size that encode then reads, and a
  // failure of either step still leaves the stuck line something to print.
  if (!engine.renderer().readPixels(rgba, width, height) ||
      !FileSystem::writeFile(path.string(), PngEncoder::encode(rgba, width, height), engine.trace()))
    return "not saved";
  return path.string();
}

}  // namespace

std::uint64_t playMonkeySession(const MonkeySessionPlan& plan, const std::function<void(const std::string&)>& report) {
  Engine engine(plan.engine);
  engine.config().set("connectivityProbeUrl", kClosedProbe);
  listen(engine, report);
  const auto& order = engine.scenes().buildOrder();
  // The plan's scene wins, then the first in the build order. With neither the name is empty, and
  // the check below ends the session without trying to load.
  const std::string scene = !plan.scene.empty() ? plan.scene : order.empty() ? "" : order[0];
  if (scene.empty() || !engine.scenes().LoadSceneNow(scene)) {
    report("error could not load the scene " + scene);
    report(ending("unloadable", 0, 0, 0));
    return 0;
  }
  // Mixing in a constant starts the hand from another number than the engine's seed, while the
  // same plan seed still repeats both.
  MonkeyHand hand(plan.engine.seed ^ 0x9e3779b97f4a7c15ULL, plan.answers);
  SceneWatch watch(plan.limits);
  std::uint64_t events = 0, frames = 0, nextReport = kReportEvery;
  const char* how = "events";
  while (true) {
    if (engine.app().quitRequested()) {
      how = "quit";
      break;
    }
    if (StopSignals::received()) {
      how = "stopped";
      break;
    }
    // Tested before the next input, so the count may end above the budget: one frame can queue
    // several events, as a burst of taps does.
    if (events >= plan.events) break;
    // Frame 0 passes the modulo test, so a session begun after the deadline ends before any input.
    if (frames % kDeadlineEvery == 0 && plan.pastDeadline && plan.pastDeadline()) {
      how = "deadline";
      break;
    }
    events += hand.beforeFrame(engine);
    engine.step(plan.dt);
    ++frames;
    if (const std::string stuck = watch.afterFrame(engine); !stuck.empty()) {
      report("stuck " + engine.scenes().activeSceneName() + ": " + stuck + " (last gesture: " + hand.gesture() +
             "; the screen: " + screenshot(engine, plan.engine.seed) + ")");
      how = "stuck";
      break;
    }
    // A frame rarely lands on the exact thousand: going from 998 to 1003 reports "events 1000" and
    // moves the mark to 2000.
    for (; events >= nextReport; nextReport += kReportEvery) report("events " + std::to_string(nextReport));
  }
  report(ending(how, events, frames, engine.time().unscaledTime()));
  // The engine is torn down on return; without this, anything it traced then could follow the end
  // line.
  engine.trace().setObserver(nullptr);
  return events;
}

}  // namespace eng
