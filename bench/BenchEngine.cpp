#include "BenchEngine.h"

#include <unistd.h>

#include "platform/core/Log.h"

BenchDir::BenchDir(const std::string& name)
    : path_(std::filesystem::temp_directory_path() / ("sizzle-bench-" + std::to_string(::getpid()) + "-" + name)) {
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

BenchDir::~BenchDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

eng::EngineOptions benchOptions(const BenchDir& dir) {
  eng::Log::setPrintLevel(eng::Log::Level::Error);
  eng::EngineOptions options;
  options.headless = true;
  options.prefsPath = (dir.path() / "prefs.json").string();
  options.snapshotsDir = (dir.path() / "snapshots").string();
  options.seed = 7;
  return options;
}
