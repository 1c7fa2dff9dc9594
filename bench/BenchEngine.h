#pragma once
#include <filesystem>
#include <string>

#include "platform/Engine.h"

// A scratch folder under the system temp folder, removed with the object.
class BenchDir {
 public:
  explicit BenchDir(const std::string& name);
  ~BenchDir();
  BenchDir(const BenchDir&) = delete;
  BenchDir& operator=(const BenchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Headless engine options with settings in `dir` and a fixed seed; resources default to the
// compiled-in SIZZLE_RESOURCE_DIR. Also keeps the log quiet below errors.
eng::EngineOptions benchOptions(const BenchDir& dir);

constexpr int kBusyImages = 500;
// A camera, a canvas and `images` star images spread over it, each moving, spinning and fading on
// its own three endless tweens.
void buildBusyScene(eng::Engine& engine, int images);
