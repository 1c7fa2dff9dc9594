// Writes each fuzz target's seeds from the game's real files: `sizzle_fuzz_seeds OUT_DIR` fills
// OUT_DIR/scene, prefs, script and clips.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "AssetFiles.h"
#include "platform/services/PrefsText.h"

namespace fs = std::filesystem;

namespace {

void write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// One seed per file, named by its path under assets/ so that two folders' files never collide.
void copyAll(const fs::path& from, const fs::path& to) {
  for (const fs::path& file : fuzz::jsonFiles(from)) {
    std::string name = fs::relative(file, fuzz::assetsDir()).generic_string();
    for (char& c : name)
      if (c == '/') c = '_';
    write(to / name, fuzz::readFile(file));
  }
}

// The clips every animator in the scenes and templates holds, as its own text.
void collectClips(const nlohmann::json& v, std::vector<std::string>& out) {
  if (v.is_object()) {
    if (auto it = v.find("clipsJson"); it != v.end() && it->is_string()) out.push_back(it->get<std::string>());
    for (const auto& [key, child] : v.items()) collectClips(child, out);
  } else if (v.is_array()) {
    for (const auto& child : v) collectClips(child, out);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sizzle_fuzz_seeds OUT_DIR\n");
    return 2;
  }
  const fs::path out = argv[1];
  const fs::path assets = fuzz::assetsDir();
  copyAll(assets / "scenes", out / "scene");
  copyAll(assets / "prefabs", out / "scene");
  copyAll(assets / "demo", out / "script");
  copyAll(assets / "scripts", out / "script");

  write(out / "prefs" / "settings.json", fuzz::readFile(assets / "settings.json"));
  // What the game stores after a first dish: the switches, the privacy answer and a done badge.
  eng::PrefsValues stored;
  stored.ints = {{"Mfx", 0}, {"Sfx", 1}, {"PP Accepted", 1}, {"isFromGamePlay", 1}, {"Steak", 1}};
  stored.strings = {{"Item", "Steak"}};
  write(out / "prefs" / "stored.json", eng::writePrefsText(stored));

  std::vector<std::string> clips;
  for (const fs::path& dir : {assets / "scenes", assets / "prefabs"})
    for (const fs::path& file : fuzz::jsonFiles(dir)) collectClips(nlohmann::json::parse(fuzz::readFile(file)), clips);
  for (size_t i = 0; i < clips.size(); ++i) write(out / "clips" / ("clips-" + std::to_string(i) + ".json"), clips[i]);
  std::printf("seeds in %s: %zu clips\n", out.c_str(), clips.size());
  return 0;
}
