#pragma once
#include <map>
#include <string>

namespace eng {

class Resources;

// Settings that are not code: links, ids, class names. Read once from the resource "settings"
// (assets/settings.json, a JSON object of strings); a missing key logs one error and reads as empty.
class Config {
 public:
  explicit Config(Resources& resources);
  const std::string& get(const std::string& key) const;
  bool has(const std::string& key) const { return values_.count(key) > 0; }
  // Overrides one setting for this run (the monkey points the connectivity probe at a closed port).
  void set(const std::string& key, std::string value) { values_[key] = std::move(value); }

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace eng
