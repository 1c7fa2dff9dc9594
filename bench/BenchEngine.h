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
