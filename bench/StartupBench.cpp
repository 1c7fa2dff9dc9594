// Start-up to the first drawn frame: engine, Sandbox scene, one frame with drawing, shutdown.
#include <benchmark/benchmark.h>

#include "BenchEngine.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"

using namespace eng;

namespace {

void BM_StartupSandbox(benchmark::State& state) {
  BenchDir dir("startup");
  const EngineOptions options = benchOptions(dir);
  size_t quads = 0;
  for (auto _ : state) {
    // Built inside the timed loop, so construction and the destruction at the closing brace both
    // count.
    Engine engine(options);
    if (!engine.scenes().LoadSceneNow("Sandbox")) {
      state.SkipWithError("the Sandbox scene does not load");
      break;
    }
    engine.step(1.f / 60);
    // Copied out on each pass because the engine is gone by the time the counter is set.
    quads = engine.renderer().lastFrame().quads.size();
  }
  state.SetLabel("construct + load Sandbox + 1 drawn frame + destroy");
  state.counters["quads"] = static_cast<double>(quads);
}

}  // namespace

// Each of the 3 repetitions times 5 start-ups, and the library adds mean, median and deviation
// over the repetitions.
BENCHMARK(BM_StartupSandbox)->Iterations(5)->Repetitions(3)->Unit(benchmark::kMillisecond);
