// Writes each fuzz target's seeds from the game's real files: `sizzle_fuzz_seeds OUT_DIR` fills
// OUT_DIR/scene, prefs, script, clips and world, and media with small pictures and sounds.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "AssetFiles.h"
#include "platform/image/JpegEncoder.h"
#include "platform/image/PngEncoder.h"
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

// A picture's or a sound's bytes behind the media target's first byte (0 a picture, 1 a sound).
void writeMedia(const fs::path& file, unsigned char kind, const std::vector<std::uint8_t>& bytes) {
  std::string text(1, static_cast<char>(kind));
  text.append(bytes.begin(), bytes.end());
  write(file, text);
}

// A short 16-bit WAV of a tone at `rate`, `channels` wide.
std::vector<std::uint8_t> wav(std::uint32_t rate, std::uint16_t channels, std::uint32_t frames) {
  std::vector<std::uint8_t> b;
  auto put = [&b](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  const std::uint32_t data = frames * channels * 2;
  for (char c : std::string("RIFF")) b.push_back(static_cast<std::uint8_t>(c));
  put(36 + data, 4);
  for (char c : std::string("WAVEfmt ")) b.push_back(static_cast<std::uint8_t>(c));
  put(16, 4);
  put(1, 2);
  put(channels, 2);
  put(rate, 4);
  put(rate * channels * 2, 4);
  put(channels * 2u, 2);
  put(16, 2);
  for (char c : std::string("data")) b.push_back(static_cast<std::uint8_t>(c));
  put(data, 4);
  for (std::uint32_t i = 0; i < frames * channels; ++i) put(static_cast<std::uint32_t>((i * 2654435761u) >> 20), 2);
  return b;
}

void mediaSeeds(const fs::path& out) {
  std::vector<std::uint8_t> rgba(16 * 8 * 4);
  for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(i * 37);
  writeMedia(out / "picture.png", 0, eng::PngEncoder::encode(rgba, 16, 8));
  writeMedia(out / "picture.jpg", 0, eng::JpegEncoder::encode(rgba, 16, 8, 80));
  writeMedia(out / "sound-44k-stereo.wav", 1, wav(44100, 2, 64));
  writeMedia(out / "sound-8k-mono.wav", 1, wav(8000, 1, 64));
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
  mediaSeeds(out / "media");
  copyAll(assets / "scenes", out / "world");

  std::printf("seeds in %s: %zu clips\n", out.c_str(), clips.size());
  return 0;
}
