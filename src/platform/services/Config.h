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

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace eng
