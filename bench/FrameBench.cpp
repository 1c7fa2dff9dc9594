// Frame cost of a busy UI scene: 500 images moving, spinning and fading on endless tweens.
#include <benchmark/benchmark.h>

#include "BenchEngine.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/services/Resources.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

using namespace eng;

namespace {

constexpr int kImages = 500;
constexpr float kDt = 1.f / 60;

// A camera, a canvas and kImages star images spread over it, each with three endless tweens.
void buildBusyScene(Engine& engine) {
  World& world = engine.world();
  GameObject* cam = world.CreateObject("Main Camera");
  cam->transform().setLocalPosition({0, 0, -10});
  cam->AddComponent<Camera>();
  GameObject* canvas = world.CreateObject("Canvas", nullptr, true);
  canvas->AddComponent<Canvas>();
  const SpritePtr star = engine.resources().sprite("Sandbox/Star");
  TweenManager& tweens = engine.tweens();
  for (int i = 0; i < kImages; ++i) {
    GameObject* go = world.CreateObject("Star" + std::to_string(i), &canvas->transform(), true);
    Transform& t = go->transform();
    t.setSizeDelta({64, 64});
    const Vec2 at{-600.f + (i % 25) * 50.f, -330.f + (i / 25) * 33.f};
    t.setAnchoredPosition(at);
    auto* image = go->AddComponent<Image>();
    image->setSprite(star);
    // Staggered durations keep the tweens out of step, as in a real scene.
    const float leg = 0.8f + (i % 7) * 0.1f;
    tweens.LocalMove(t, {at.x + 40, at.y + 25, 0}, leg).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::PingPong);
    tweens.RotateZ(t, 360, 2 * leg).SetLoops(-1);
    tweens.Alpha(*image, 0.2f, leg * 1.5f).SetLoops(-1, LoopType::PingPong);
  }
}

// Arg 1: update and draw list; arg 0: update only.
void BM_FrameBusyUi(benchmark::State& state) {
  const bool drawing = state.range(0) != 0;
  BenchDir dir("frame");
  Engine engine(benchOptions(dir));
  buildBusyScene(engine);
  engine.setDrawing(drawing);
  for (int i = 0; i < 10; ++i) engine.step(kDt);  // tweens start, first-frame work is done
  for (auto _ : state) engine.step(kDt);
  state.SetLabel(drawing ? "500 images, update + draw list" : "500 images, update only");
  state.counters["tweens"] = static_cast<double>(engine.tweens().activeCount());
  if (drawing) state.counters["quads"] = static_cast<double>(engine.renderer().lastFrame().quads.size());
}

}  // namespace

BENCHMARK(BM_FrameBusyUi)->ArgName("draw")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
