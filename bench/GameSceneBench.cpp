// The game's own scenes: how long a scene load takes on the way through a dish route (textures
// already decoded, and the first time, decoding included), and the frame cost of the busiest ones.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>

#include "BenchEngine.h"
#include "platform/object/World.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Resources.h"
#include "services/Constants.h"

using namespace eng;

namespace {

constexpr std::array<const char*, 7> kScenes = {
    "LoadingScene",    "SelectionScene", "HammerScene", "SteakMarinatingScene",
    "SteakGrillScene", "DressingScene",  "FinalScene"};
constexpr float kDt = 1.f / 60;

const char* sceneOf(const benchmark::State& state) { return kScenes[static_cast<size_t>(state.range(0))]; }

// The final table adopts the table the plating scene carries over; a bench that goes there
// straight (or through the loading screen) hands it one, as the plating scene's next button does.
void carryTableInto(Engine& engine, const std::string& scene) {
  const std::string next = scene == "LoadingScene" ? Constants::sceneToLoad : scene;
  if (next != "FinalScene" || engine.world().Find("Table")) return;
  engine.world().DontDestroyOnLoad(engine.world().CreateObject("Table", nullptr, true));
}

// Loads the scene, or marks the benchmark skipped when it does not load.
bool loadOrSkip(Engine& engine, const char* scene, benchmark::State& state) {
  carryTableInto(engine, scene);
  if (engine.scenes().LoadSceneNow(scene)) return true;
  state.SkipWithError((std::string("the scene ") + scene + " does not load").c_str());
  return false;
}

// Arg: index into kScenes. Each iteration replaces the running copy by a fresh one.
void BM_GameSceneLoad(benchmark::State& state) {
  const char* scene = sceneOf(state);
  BenchDir dir("game-scene");
  Engine engine(benchOptions(dir));
  if (!loadOrSkip(engine, scene, state)) return;  // also decodes its textures
  for (auto _ : state) {
    carryTableInto(engine, scene);
    engine.scenes().LoadSceneNow(scene);
  }
  state.SetLabel(scene);
}

// Arg: index into kScenes. The first load in a fresh engine: file, checks, build, PNG decoding.
void BM_GameSceneFirstLoad(benchmark::State& state) {
  const char* scene = sceneOf(state);
  BenchDir dir("game-scene-first");
  const EngineOptions options = benchOptions(dir);
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<Engine>(options);
    state.ResumeTiming();
    if (!loadOrSkip(*engine, scene, state)) break;
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
  state.SetLabel(scene);
}

// Arg: index into kScenes. The step from the loading screen to the scene in a fresh engine: the
// frames from 3.9 s on the loading screen to the one that has loaded the scene, whose art the
// loading screen decoded meanwhile.
void BM_GameSceneAfterLoadingScreen(benchmark::State& state) {
  const char* scene = sceneOf(state);
  BenchDir dir("game-scene-after-loading");
  const EngineOptions options = benchOptions(dir);
  for (auto _ : state) {
    Engine engine(options);
    Constants::sceneToLoad = scene;
    if (!loadOrSkip(engine, "LoadingScene", state)) break;
    for (int i = 0; i < 234; ++i) engine.step(kDt);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 60 && engine.scenes().activeSceneName() != scene; ++i) engine.step(kDt);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.SetLabel(scene);
}

// The decoded art held along the steak's route, scene by scene through the loading screen as the
// game plays it (each loading screen preloading the next step): the most it held at once, with
// the art set of the argument's density.
void BM_SteakRouteArtMemory(benchmark::State& state) {
  constexpr std::array<const char*, 6> kRoute = {"SelectionScene",  "HammerScene",   "SteakMarinatingScene",
                                                 "SteakGrillScene", "DressingScene", "FinalScene"};
  BenchDir dir("route-memory");
  size_t most = 0;
  EngineOptions options = benchOptions(dir);
  options.artDensity = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Engine engine(options);
    for (size_t i = 0; i < kRoute.size(); ++i) {
      if (!loadOrSkip(engine, kRoute[i], state)) return;
      for (int f = 0; f < 30; ++f) engine.step(kDt);
      most = std::max(most, engine.resources().cachedSpriteBytes());
      if (i + 1 == kRoute.size()) break;
      Constants::sceneToLoad = kRoute[i + 1];
      if (!loadOrSkip(engine, "LoadingScene", state)) return;
      for (int f = 0; f < 240; ++f) engine.step(kDt);  // the preload is done; the load is due
      most = std::max(most, engine.resources().cachedSpriteBytes());
    }
  }
  state.counters["peak_MB"] = static_cast<double>(most) / (1024 * 1024);
  state.SetLabel("decoded art, most at once, selection to final table");
}

// Arg: index into kScenes. A frame with drawing, a few seconds into the scene (its tweens,
// particles and bounce waves running).
void BM_GameSceneFrame(benchmark::State& state) {
  const char* scene = sceneOf(state);
  BenchDir dir("game-frame");
  Engine engine(benchOptions(dir));
  if (!loadOrSkip(engine, scene, state)) return;
  engine.setDrawing(true);
  for (int i = 0; i < 180; ++i) engine.step(kDt);
  for (auto _ : state) engine.step(kDt);
  state.SetLabel(scene);
  state.counters["quads"] = static_cast<double>(engine.renderer().lastFrame().quads.size());
}

}  // namespace

BENCHMARK(BM_GameSceneLoad)->DenseRange(0, kScenes.size() - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameSceneFirstLoad)->DenseRange(0, kScenes.size() - 1)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameSceneAfterLoadingScreen)
    ->DenseRange(1, kScenes.size() - 1)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SteakRouteArtMemory)->ArgName("density")->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameSceneFrame)->DenseRange(0, kScenes.size() - 1)->Unit(benchmark::kMicrosecond);
