#include "platform/runner/harness/TempFolder.h"

#include <stdio.h>   // P_tmpdir
#include <stdlib.h>  // mkdtemp

#include "platform/core/Log.h"

namespace eng {

namespace {

// The temporary folder: TMPDIR's when it is an absolute path to a folder, else the system's, said
// in a line; empty when neither is there. Never the working folder.
std::filesystem::path temporaryFolder() {
  std::error_code ec;
  const std::filesystem::path named = std::filesystem::temp_directory_path(ec);
  if (!ec && named.is_absolute() && std::filesystem::is_directory(named, ec)) return named;
  const std::filesystem::path system = P_tmpdir;
  const bool usable = std::filesystem::is_directory(system, ec);
  const char* tmpdir = std::getenv("TMPDIR");
  Log::warn(std::string("the temporary folder ") + (tmpdir ? tmpdir : "") + " is not a folder: using " +
            (usable ? system.string() : std::string("none")));
  return usable ? system : std::filesystem::path();
}

}  // namespace

TempFolder::TempFolder(const char* prefix, Keep keep) : keep_(keep) {
  const std::filesystem::path parent = temporaryFolder();
  if (parent.empty()) return;
  std::string name = (parent / (std::string(prefix) + "XXXXXX")).string();
  if (mkdtemp(name.data())) dir_ = name;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  if (dir_.empty()) return;
  if (keep_ == Keep::Nothing) std::filesystem::remove_all(dir_, ec);
  else if (std::filesystem::is_empty(dir_, ec)) std::filesystem::remove(dir_, ec);
}

}  // namespace eng
