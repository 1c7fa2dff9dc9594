// Frame cost of a busy UI scene: 500 images moving, spinning and fading on endless tweens.
#include <benchmark/benchmark.h>

#include "BenchEngine.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenManager.h"

using namespace eng;

namespace {

constexpr float kDt = 1.f / 60;

// Arg 1: update and draw list; arg 0: update only.
void BM_FrameBusyUi(benchmark::State& state) {
  const bool drawing = state.range(0) != 0;
  BenchDir dir("frame");
  Engine engine(benchOptions(dir));
  buildBusyScene(engine, kBusyImages);
  engine.setDrawing(drawing);
  for (int i = 0; i < 10; ++i) engine.step(kDt);  // tweens start, first-frame work is done
  for (auto _ : state) engine.step(kDt);
  state.SetLabel(drawing ? "500 images, update + draw list" : "500 images, update only");
  state.counters["tweens"] = static_cast<double>(engine.tweens().activeCount());
  if (drawing) state.counters["quads"] = static_cast<double>(engine.renderer().lastFrame().quads.size());
}

}  // namespace

BENCHMARK(BM_FrameBusyUi)->ArgName("draw")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
