// A scene the reader accepts, built into a running world and played for a few frames, as a scene
// load does. Templates are the game's own; every resource a field names is said to exist and
// resolves to the engine's stand-in (none: a missing resource, which the game must bear), so that
// any accepted scene gets built. A crash, a sanitizer report or a hang is a finding.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>

#include "AssetFiles.h"
#include "ads/house/HouseAdNetwork.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/object/World.h"
#include "platform/scene/SceneCompiler.h"
#include "platform/scene/SceneLoader.h"
#include "platform/services/Config.h"

using namespace eng;

namespace {

Engine& engine() {
  static Engine* running = [] {
    const auto dir = std::filesystem::temp_directory_path() / "sizzle-fuzz-world";
    std::filesystem::create_directories(dir / "resources");
    EngineOptions options;
    options.headless = true;
    options.resourceDir = (dir / "resources").string();
    options.prefsPath = (dir / "settings.json").string();
    options.snapshotsDir = (dir / "snapshots").string();
    options.seed = 1;
    options.adNetwork = HouseAdNetwork::create;
    auto* e = new Engine(options);
    // A closed local port: the connection check fails at once instead of waiting on a network.
    e->config().set("connectivityProbeUrl", "http://127.0.0.1:9/");
    Log::setPrintLevel(Log::Level::Error);
    return e;
  }();
  return *running;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto templates = fuzz::templatesByPath();
  static const auto scenes = [] {
    std::set<std::string> names;
    for (const auto& file : fuzz::jsonFiles(fuzz::assetsDir() / "scenes")) names.insert(file.stem().string());
    return names;
  }();
  Engine& e = engine();
  SceneSource source;
  source.readTemplate = [](const std::string& path) -> std::optional<SceneSource::File> {
    const auto it = templates.find(path);
    if (it == templates.end()) return std::nullopt;
    return SceneSource::File{path + ".json", it->second};
  };
  source.hasResource = [](FieldKind, const std::string&) { return true; };
  source.hasScene = [](const std::string& name) { return scenes.count(name) > 0; };
  const CompileResult r = compileSceneFile(SceneFileKind::Scene, "Fuzz.json",
                                           std::string(reinterpret_cast<const char*>(data), size), source);
  if (!r.tree) return 0;
  // Kept for the run: what it builds may place its templates again later.
  static SceneLoader loader(e.world(), e.resources());
  loader.buildScene(r.tree);
  // A first frame, a long one (a stalled machine) and a few more: Awake, Start and updates run.
  for (const float dt : {1.f / 60, 1.f, 1.f / 60, 1.f / 60}) e.step(dt);
  e.world().clearScene();
  e.step(1.f / 60);  // what the clear leaves to the end of a frame
  return 0;
}
