#pragma once
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace eng {

// Stored settings: integers and strings by key (defaults 0 and empty). Every change is written at
// once by atomic replace, so a crash at any moment leaves the old or the new file whole.
class Prefs {
 public:
  explicit Prefs(std::string path);

  int GetInt(const std::string& key, int fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  bool HasKey(const std::string& key) const;
  void SetInt(const std::string& key, int value);
  void SetString(const std::string& key, const std::string& value);
  void DeleteKey(const std::string& key);
  const std::string& path() const { return path_; }

  std::function<void(const std::string& key, const std::variant<int, std::string>& value)> onChange;  // the trace

 private:
  void load();
  void save() const;

  std::string path_;
  std::map<std::string, int> ints_;
  std::map<std::string, std::string> strings_;
};

}  // namespace eng
