/*
 * Gives the benchmarks their common ground: a scratch folder, engine options pointing into it, and
 * a synthetic UI load. The options carry only path strings, so the folder object has to be
 * declared before the engine and so outlive it.
 */
#include "BenchEngine.h"

#include <unistd.h>

#include "ads/house/HouseAdNetwork.h"
#include "platform/core/Log.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/services/Resources.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

// The process id keeps parallel runs apart; within one process, a second live object with the same
// name would empty the first one's folder.
BenchDir::BenchDir(const std::string& name)
    : path_(std::filesystem::temp_directory_path() / ("sizzle-bench-" + std::to_string(::getpid()) + "-" + name)) {
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

BenchDir::~BenchDir() {
  std::error_code ec;
  // The error_code overload reports failure without throwing, since an exception leaving a
  // destructor ends the program.
  std::filesystem::remove_all(path_, ec);
}

eng::EngineOptions benchOptions(const BenchDir& dir) {
  eng::Log::setPrintLevel(eng::Log::Level::Error);
  eng::EngineOptions options;
  options.headless = true;
  options.prefsPath = (dir.path() / "prefs.json").string();
  options.snapshotsDir = (dir.path() / "snapshots").string();
  options.seed = 7;
  options.adNetwork = HouseAdNetwork::create;
  return options;
}

void buildBusyScene(eng::Engine& engine, int images) {
  using namespace eng;
  World& world = engine.world();
  GameObject* cam = world.CreateObject("Main Camera");
  cam->transform().setLocalPosition({0, 0, -10});
  cam->AddComponent<Camera>();
  GameObject* canvas = world.CreateObject("Canvas", nullptr, true);
  canvas->AddComponent<Canvas>();
  const SpritePtr star = engine.resources().sprite("Sandbox/Star");
  TweenManager& tweens = engine.tweens();
  for (int i = 0; i < images; ++i) {
    GameObject* go = world.CreateObject("Star" + std::to_string(i), &canvas->transform(), true);
    Transform& t = go->transform();
    t.setSizeDelta({64, 64});
    // Rows of 25: i = 499 is column 24, row 19, at (600, 297).
    const Vec2 at{-600.f + (i % 25) * 50.f, -330.f + (i / 25) * 33.f};
    t.setAnchoredPosition(at);
    auto* image = go->AddComponent<Image>();
    image->setSprite(star);
    // Staggered durations keep the tweens out of step, as in a real scene.
    const float leg = 0.8f + (i % 7) * 0.1f;
    tweens.LocalMove(t, {at.x + 40, at.y + 25, 0}, leg).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::PingPong);
    // One turn lasts as long as a move out and back: for i = 3, leg is 1.1 and the turn 2.2.
    tweens.RotateZ(t, 360, 2 * leg).SetLoops(-1);
    tweens.Alpha(*image, 0.2f, leg * 1.5f).SetLoops(-1, LoopType::PingPong);
  }
}
