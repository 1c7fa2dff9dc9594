/*
 * Copies the string entries of the settings resource into a map once, then answers lookups from
 * it. Entries of other types are left out, so they read as missing.
 */
#include "platform/services/Config.h"

#include <nlohmann/json.hpp>

#include "platform/core/BoundedJson.h"
#include "platform/core/Log.h"
#include "platform/services/Resources.h"

namespace eng {

Config::Config(Resources& resources) {
  const auto text = resources.json("settings");
  if (!text) return;  // a build without settings: every lookup reports itself
  try {
    const auto all = parseBoundedJson(*text);
    for (auto& [key, value] : all.items())
      if (value.is_string()) values_[key] = value.get<std::string>();
  } catch (const std::exception& e) {
    Log::error(std::string("settings.json could not be read: ") + e.what());
  }
}

const std::string& Config::get(const std::string& key) const {
  // The result is a reference, so the empty value must outlive the call.
  static const std::string empty;
  auto it = values_.find(key);
  if (it != values_.end()) return it->second;
  Log::error("no setting \"" + key + "\"");
  return empty;
}

}  // namespace eng
