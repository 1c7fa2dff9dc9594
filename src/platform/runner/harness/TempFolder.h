#pragma once
#include <filesystem>
#include <string>

namespace eng {

// A folder of a run's own in the temporary folder, made with a fresh, unguessable name, so that
// the demo and the monkey play on settings and snapshots of their own and a child's switches,
// badges, privacy answer and pictures stay as they are. Kept or removed when it goes, as asked.
class TempFolder {
 public:
  enum class Keep {
    Nothing,      // removed with everything in it
    WhatWasSaved  // kept when something was saved in it, removed when empty
  };
  TempFolder(const char* prefix, Keep keep);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Empty when no folder could be made.
  std::string path() const { return dir_.string(); }
  std::string file(const char* name) const { return dir_.empty() ? "" : (dir_ / name).string(); }

 private:
  std::filesystem::path dir_;
  Keep keep_;
};

}  // namespace eng
