// Lists, for each scene of the build order, the resource files it needs on a screen of each art
// set: what the scene, the templates it places and the templates its fields name refer to.
// usage: sizzle_scene_files RESOURCES OUT.json
// OUT.json: {"scenes": {"NAME": {"1": [file, ...], "2": [file, ...]}, ...}}, files relative to
// RESOURCES; tools/web/bundle.py groups them into the browser's bundles.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneReferences.h"
#include "platform/services/ArtDensity.h"
#include "platform/services/Resources.h"

namespace {

using eng::FieldKind;

std::optional<std::string> fileOf(const eng::Resources& set, FieldKind kind, const std::string& path) {
  if (kind == FieldKind::Sprite) return set.spriteFile(path);
  if (kind == FieldKind::Clip) return set.locate(path, {".ogg", ".wav"});
  return set.locate(path, {".otf", ".ttf"});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: sizzle_scene_files RESOURCES OUT.json\n";
    return 2;
  }
  const std::filesystem::path root = std::filesystem::absolute(argv[1]).lexically_normal();
  eng::Resources low(root.string(), eng::ArtDensity::kLow), high(root.string(), eng::ArtDensity::kHigh);
  const auto order = low.json("Scenes/build");
  if (!order) {
    std::cerr << "sizzle_scene_files: no Scenes/build.json in " << root << "\n";
    return 1;
  }
  std::vector<eng::SceneFault> faults;
  const auto scenes = eng::parseBuildOrder("Scenes/build.json", *order, faults);
  nlohmann::json out = {{"scenes", nlohmann::json::object()}};
  int failed = 0;
  for (const std::string& scene : scenes) {
    const auto refs = eng::SceneReferences::of(low, scene, true);
    if (!refs) {
      std::cerr << "sizzle_scene_files: the scene " << scene << " does not load (./sizzle check says why)\n";
      ++failed;
      continue;
    }
    for (const auto& [density, set] : {std::pair<int, const eng::Resources*>{1, &low}, {2, &high}}) {
      std::set<std::string> files;
      for (const auto& [kind, path] : refs->resources)
        if (auto file = fileOf(*set, kind, path))
          files.insert(std::filesystem::path(*file).lexically_normal().lexically_relative(root).generic_string());
      out["scenes"][scene][std::to_string(density)] = files;
    }
  }
  std::ofstream(argv[2]) << out.dump(1) << "\n";
  return failed ? 1 : 0;
}
