/*
 * Gives each test a fresh engine working in a temporary folder of its own. Both ways of starting
 * set the headless flag and meet in start(), which fills in what the options left open, so a
 * restart within a test uses the same settings and trace paths by default. Game time advances
 * through step(), which run() and finishBackgroundJobs() build on.
 */
#include "support/EngineTest.h"

#include <unistd.h>

#include "platform/core/TraceEvents.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/services/BackgroundJobs.h"
#include "platform/ui/Canvas.h"

using namespace eng;

AdNetworkFactory EngineTest::gameAdNetwork = nullptr;

void EngineTest::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // The process id and test name keep tests running in parallel processes apart. A parameterised
  // test has slashes in its name, so the path can be nested.
  dir = std::filesystem::temp_directory_path() /
        ("sizzle-test-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  startEngine();
}

void EngineTest::TearDown() {
  // The engine goes before the folder that holds its files. The error code keeps a failed removal
  // from throwing.
  engine.reset();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

void EngineTest::startEngine(EngineOptions options) {
  options.headless = true;
  start(std::move(options));
}

bool EngineTest::startWindowedEngine(EngineOptions options) {
  options.headless = false;
  start(std::move(options));
  return engine->renderer().hasWindow();
}

void EngineTest::start(EngineOptions options) {
  // Assigning the new engine directly would build it while the old one still lived, with both on
  // the same files.
  engine.reset();
  if (options.prefsPath.empty()) options.prefsPath = (dir / "prefs.json").string();
  if (options.snapshotsDir.empty()) options.snapshotsDir = (dir / "snapshots").string();
  if (!options.seed) options.seed = 7;
  // The machine's own languages never reach a test: it says the system's when it means them.
  if (!options.systemLanguages) options.systemLanguages = std::vector<std::string>{};
  if (options.tracePath.empty()) options.tracePath = (dir / "trace.jsonl").string();
  if (!options.adNetwork) options.adNetwork = gameAdNetwork;
  engine = std::make_unique<Engine>(options);
  Log::setPrintLevel(Log::Level::Error);
  // Lines are kept for the test and still reach the trace, as in a real run.
  Log::setObserver([this](Log::Level level, const std::string& text) {
    logLines.emplace_back(level, text);
    traceLog(engine->trace(), level, text);
  });
}

void EngineTest::step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) engine->step(dt);
}

void EngineTest::run(float seconds, float dt) {
  // Adding a half rounds to the nearest frame, so a quotient such as 14.9999 still gives 15 steps.
  const int frames = static_cast<int>(seconds / dt + 0.5f);
  step(frames, dt);
}

void EngineTest::finishBackgroundJobs() {
  // A timeout leaves only this function, skipping the step; the calling test carries on.
  ASSERT_TRUE(engine->jobs().waitIdle(std::chrono::seconds(30))) << "a background job never finished";
  step();
}

GameObject* EngineTest::makeCanvas() {
  GameObject* cam = world().CreateObject("Main Camera");
  cam->transform().setLocalPosition({0, 0, -10});
  cam->AddComponent<Camera>();
  GameObject* canvas = world().CreateObject("Canvas", nullptr, true);
  canvas->AddComponent<Canvas>();
  return canvas;
}

GameObject* EngineTest::makeUi(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
  GameObject* go = world().CreateObject(name, parent ? &parent->transform() : nullptr, true);
  go->transform().setSizeDelta(size);
  go->transform().setAnchoredPosition(pos);
  return go;
}

std::vector<std::string> EngineTest::logged(Log::Level level) const {
  std::vector<std::string> out;
  for (auto& [l, t] : logLines)
    if (l == level) out.push_back(t);
  return out;
}

// An empty part matches any line of the level.
bool EngineTest::loggedContaining(Log::Level level, const std::string& part) const {
  for (auto& [l, t] : logLines)
    if (l == level && t.find(part) != std::string::npos) return true;
  return false;
}
