// Frame figures, headless in this process: the heaviest built scene's frame against a bare loop
// that fills a draw list with the same quads, a station's frame with and without its living
// pieces, and 500 moving sprites.
#include <algorithm>
#include <chrono>

#include "../BenchEngine.h"
#include "Figures.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"

using namespace eng;

namespace {

constexpr float kDt = 1.f / 60;
constexpr int kSettleFrames = 180;  // a few seconds in: tweens, particles and waves running
constexpr int kFrames = 600;

using Clock = std::chrono::steady_clock;

// Median milliseconds of one call of `frame`.
template <class F>
double medianMs(int runs, F&& frame) {
  std::vector<double> ms;
  ms.reserve(runs);
  for (int i = 0; i < runs; ++i) {
    const auto start = Clock::now();
    frame(i);
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
  return ms[ms.size() / 2];
}

// The built scene whose frame costs most a few seconds in, each in a fresh engine as the game
// would load it on its own.
std::string heaviestScene(const BenchDir& dir) {
  std::vector<std::string> scenes;
  {
    Engine engine(benchOptions(dir));
    scenes = engine.scenes().buildOrder();
  }
  std::string heaviest;
  double most = 0;
  for (const std::string& scene : scenes) {
    Engine engine(benchOptions(dir));
    if (!engine.scenes().LoadSceneNow(scene)) continue;
    for (int i = 0; i < kSettleFrames; ++i) engine.step(kDt);
    if (engine.scenes().activeSceneName() != scene) continue;  // it moved on by itself (the splash)
    const double ms = medianMs(60, [&](int) { engine.step(kDt); });
    if (ms > most) {
      most = ms;
      heaviest = scene;
    }
  }
  return heaviest;
}

// What a draw walk cannot do without: for every quad, place its four corners and append it.
double bareQuadsMs(const DrawList& frame) {
  DrawList list;
  return medianMs(kFrames, [&](int i) {
    const Affine move = Affine::trs({static_cast<float>(i % 7), 0, 0}, 0, {1, 1});
    list.reset(frame.clear);
    for (const Quad& q : frame.quads) {
      Quad& out = list.quads.emplace_back(q);
      for (Vec2& c : out.corners) c = move.apply(c);
    }
  });
}

// The pieces that only make a station feel alive: the chef, the drifting cloud, the fence's bird.
constexpr const char* kLivingPieces[] = {"Mascot", "DriftingCloud", "FenceBird"};
constexpr const char* kLivelyStation = "SteakGrillScene";

// The grill station's frame as it plays, then with its living pieces taken out, in one engine.
void livingPiecesFigure(const BenchDir& dir, std::vector<Figure>& out) {
  Engine engine(benchOptions(dir));
  if (!engine.scenes().LoadSceneNow(kLivelyStation)) return;
  for (int i = 0; i < kSettleFrames; ++i) engine.step(kDt);
  const double with = medianMs(kFrames, [&](int) { engine.step(kDt); });
  int pieces = 0;
  for (const char* name : kLivingPieces)
    for (GameObject* go : engine.world().FindAllWithName(name)) {
      go->SetActive(false);
      ++pieces;
    }
  for (int i = 0; i < 10; ++i) engine.step(kDt);
  const double without = medianMs(kFrames, [&](int) { engine.step(kDt); });
  out.push_back({std::string(kLivelyStation) + "'s frame with its " + std::to_string(pieces) +
                     " living pieces (chef, cloud, bird): update + draw list",
                 fixed(with * 1000, 1) + " us", "the same frame without them " + fixed(without * 1000, 1) + " us",
                 "+" + fixed(std::max(0.0, with - without) * 1000, 1) + " us"});
}

}  // namespace

void frameFigures(std::vector<Figure>& out) {
  BenchDir dir("figures-frame");
  const std::string scene = heaviestScene(dir);
  {
    Engine engine(benchOptions(dir));
    if (scene.empty() || !engine.scenes().LoadSceneNow(scene)) {
      out.push_back({"heaviest scene's frame", "no scene loads", "", ""});
      return;
    }
    for (int i = 0; i < kSettleFrames; ++i) engine.step(kDt);
    const double both = medianMs(kFrames, [&](int) { engine.step(kDt); });
    const DrawList frame = engine.renderer().lastFrame();
    engine.setDrawing(false);
    const double update = medianMs(kFrames, [&](int) { engine.step(kDt); });
    const double bare = bareQuadsMs(frame);
    out.push_back(
        {"heaviest scene's frame (" + scene + ", " + std::to_string(frame.quads.size()) + " quads): update + draw list",
         fixed(both * 1000, 1) + " us (update " + fixed(update * 1000, 1) + ", draw " +
             fixed(std::max(0.0, both - update) * 1000, 1) + ")",
         "bare loop filling the same quads " + fixed(bare * 1000, 1) +
             " us; goal 1.3 x = " + fixed(1.3 * bare * 1000, 1) + " us",
         verdictAtMost(both * 1000, 1.3 * bare * 1000, "us")});
  }
  livingPiecesFigure(dir, out);
  Engine engine(benchOptions(dir));
  buildBusyScene(engine, kBusyImages);
  for (int i = 0; i < 10; ++i) engine.step(kDt);
  const double busy = medianMs(kFrames, [&](int) { engine.step(kDt); });
  out.push_back({"500 moving, spinning, fading sprites: update + draw list", fixed(busy * 1000, 0) + " us",
                 "goal under 2 ms", verdictAtMost(busy, 2, "ms")});
}
