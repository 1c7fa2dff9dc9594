#pragma once
#include <map>
#include <string>

namespace eng {

class Trace;

// Stored settings: integers and strings by key (defaults 0 and empty). Every change is written at
// once by atomic replace, so a crash at any moment leaves the old or the new file whole. Each value
// set writes a `pref` trace event.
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
  void save() const;

  std::string path_;
  Trace& trace_;
  std::map<std::string, int> ints_;
  std::map<std::string, std::string> strings_;
};

}  // namespace eng
