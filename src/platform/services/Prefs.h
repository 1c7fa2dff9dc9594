#pragma once
#include <string>

#include "platform/services/PrefsText.h"

namespace eng {

class Trace;

// Stored settings: integers and strings by key (defaults 0 and empty). Every change is written at
// once by atomic replace (a unique temporary file in the same folder, renamed over the file's real
// target, so a symlink stays a link), so a crash at any moment leaves the old or the new file
// whole; two games on one file each write whole files and the last writer wins. A damaged file
// keeps every key that reads cleanly and is moved aside as "<path>.damaged" before the next save;
// a path that is not a regular file (a device, a FIFO) is neither read nor written. Each value set
// writes a `pref` trace event.
class Prefs {
 public:
  Prefs(std::string path, Trace& trace);

  int GetInt(const std::string& key, int fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  bool HasKey(const std::string& key) const;
  void SetInt(const std::string& key, int value);
  void SetString(const std::string& key, const std::string& value);
  void DeleteKey(const std::string& key);
  const std::string& path() const { return path_; }

 private:
  void load();
  void save();

  std::string path_;
  std::string target_;    // the real file behind path_ (a symlink's target)
  bool writable_ = true;  // false when the path is not a regular file
  bool damaged_ = false;  // the file on disk goes aside before the next save
  Trace& trace_;
  PrefsValues values_;
};

}  // namespace eng
