// Scene loads: 300 UI images through the scene manager, textures already cached, and plain scenes of
// growing size.
#include <benchmark/benchmark.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "BenchEngine.h"
#include "platform/object/World.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

constexpr int kGroups = 50;   // panels under the canvas
constexpr int kChildren = 5;  // images under each panel: 50 + 250 = 300 images
const char* const kSprites[] = {"Sandbox/Star", "Sandbox/Spark", "Sandbox/Steak", "Sandbox/Sun", "Sandbox/Grill"};

nlohmann::json image(const std::string& name, int i, nlohmann::json pos) {
  return {{"name", name},
          {"rect", {{"anchoredPosition", pos}, {"sizeDelta", {60 + i % 40, 60 + i % 30}}}},
          {"components", {{{"type", "Image"}, {"sprite", kSprites[i % 5]}, {"raycastTarget", i % 2 == 0}}}}};
}

std::string sceneText() {
  nlohmann::json panels = nlohmann::json::array();
  for (int g = 0; g < kGroups; ++g) {
    nlohmann::json panel = image("Panel" + std::to_string(g), g, {-600 + (g % 10) * 130, -300 + (g / 10) * 140});
    panel["components"][0]["sprite"] = "Sandbox/Panel";
    for (int c = 0; c < kChildren; ++c)
      panel["children"].push_back(image("Item" + std::to_string(c), g * kChildren + c, {c * 20 - 40, c * 10}));
    panels.push_back(std::move(panel));
  }
  nlohmann::json camera = {{"name", "Main Camera"},
                           {"position", {0, 0, -10}},
                           {"components", {{{"type", "Camera"}, {"orthographicSize", 5}}}}};
  nlohmann::json canvas = {{"name", "Canvas"},
                           {"rect", nlohmann::json::object()},
                           {"components", {{{"type", "Canvas"}}}},
                           {"children", panels}};
  return nlohmann::json{{"version", 1}, {"objects", {camera, canvas}}}.dump(1);
}

// The built resources seen through links, plus a Scenes folder holding only the generated scene.
fs::path makeResourceFolder(const BenchDir& dir) {
  const fs::path root = dir.path() / "resources";
  fs::create_directories(root / "Scenes");
  for (const auto& entry : fs::directory_iterator(SIZZLE_RESOURCE_DIR))
    if (entry.path().filename() != "Scenes") fs::create_directory_symlink(entry.path(), root / entry.path().filename());
  std::ofstream(root / "Scenes" / "Bench300.json") << sceneText();
  return root;
}

// Replaces the running 300-image scene by a fresh copy: file read, checks, world clear, build.
void BM_SceneLoad300(benchmark::State& state) {
  BenchDir dir("scene");
  EngineOptions options = benchOptions(dir);
  options.resourceDir = makeResourceFolder(dir).string();
  Engine engine(options);
  if (!engine.scenes().LoadSceneNow("Bench300")) {  // also caches the textures
    state.SkipWithError("the generated scene does not load");
    return;
  }
  for (auto _ : state) engine.scenes().LoadSceneNow("Bench300");
  state.SetLabel("300 images, 2 levels, with world clear");
  state.counters["objects"] = static_cast<double>(engine.world().objectCount());
}

// The reading and checking part alone, to split it from the build.
void BM_SceneRead300(benchmark::State& state) {
  BenchDir dir("scene-read");
  Engine engine(benchOptions(dir));
  const std::string text = sceneText();
  engine.scenes().loader().loadScene("Bench300.json", text);  // caches the textures
  for (auto _ : state) benchmark::DoNotOptimize(engine.scenes().loader().readScene("Bench300.json", text));
  state.SetLabel("parse + checks only");
}

// A scene of n plain roots, each with one child: reading, building and clearing it should grow
// linearly with n (the complexity line says how it grows).
void BM_SceneLoadFlat(benchmark::State& state) {
  BenchDir dir("scene-flat");
  Engine engine(benchOptions(dir));
  nlohmann::json objects = nlohmann::json::array();
  for (int i = 0; i < state.range(0) / 2; ++i)
    objects.push_back({{"name", "Root" + std::to_string(i)},
                       {"position", {i % 100, i / 100}},
                       {"children", {{{"name", "Child"}, {"scale", {2, 2}}}}}});
  const std::string text = nlohmann::json{{"version", 1}, {"objects", objects}}.dump();
  for (auto _ : state) {
    engine.scenes().loader().loadScene("Flat.json", text);
    engine.world().clearScene();
  }
  state.SetComplexityN(state.range(0));
  state.SetLabel("read, build and clear");
}

}  // namespace

BENCHMARK(BM_SceneLoad300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneRead300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneLoadFlat)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Complexity()->Unit(benchmark::kMillisecond);
