#pragma once
#include <string>

#include "platform/services/PrefsText.h"

namespace eng {

class Trace;

// Stored settings: integers and strings by key (defaults 0 and empty). Every change is written at
// once by atomic replace (a unique temporary file in the same folder, renamed over the file's real
// target, so a symlink stays a link, keeping the file's mode and owner), so a crash at any moment
// leaves the old or the new file whole; two games on one file each write whole files and the last
// writer wins. After each save a copy goes to "<file>.backup": a damaged file keeps every entry
// that reads, the backup filling the rest, and the next save writes its replacement before a copy
// of the damaged file is kept as "<file>.damaged-XXXXXX" (the newest three). A path that is not a
// regular file (a device, a FIFO, a loop of links) is neither read nor written. A set to the value
// already stored (or a deletion of a key not there) writes nothing, unless the file on disk is
// damaged or the last save failed. Each value set writes a `pref` trace event, changed or not.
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
  // True when a change that leaves the values as they were (`same`) needs no save.
  bool unchanged(bool same) const;
  std::string backupPath() const;

  std::string path_;
  std::string target_;       // the real file behind path_ (a symlink's target)
  bool writable_ = true;     // false when the path is not a regular file
  bool damaged_ = false;     // the file on disk is kept aside by the next save
  std::string damagedText_;  // its text
  bool unsaved_ = false;     // the last save did not reach the disk whole (file and backup)
  Trace& trace_;
  PrefsValues values_;
};

}  // namespace eng
