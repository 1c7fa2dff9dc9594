/*
 * Builds one table of path prefixes from the JSON files of a folder and rewrites paths with it.
 * Files are added in sorted order and add overwrites, so the last file naming a prefix decides.
 */
#include "platform/services/ResourceAliases.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/core/BoundedJson.h"
#include "platform/core/Log.h"

namespace eng {

ResourceAliases ResourceAliases::load(const std::string& folder) {
  ResourceAliases aliases;
  std::error_code ec;
  // No folder means no aliases, without an error.
  if (!std::filesystem::is_directory(folder, ec)) return aliases;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());  // the same table whatever order the folder lists
  for (const auto& file : files) {
    try {
      std::ifstream in(file);
      const nlohmann::json table = parseBoundedJson(std::string(std::istreambuf_iterator<char>(in), {}));
      if (!table.is_object()) throw std::runtime_error("not an object of path prefixes");
      for (const auto& [from, to] : table.items()) {
        // Aliases added before a bad entry stay; only the rest of this file is skipped.
        if (!to.is_string()) throw std::runtime_error("the alias of \"" + from + "\" is not a string");
        aliases.add(from, to.get<std::string>());
      }
    } catch (const std::exception& e) {
      Log::error("resource aliases " + file.string() + ": " + e.what());
    }
  }
  return aliases;
}

std::optional<std::string> ResourceAliases::resolve(const std::string& path) const {
  // Tries the whole path, then one character less each time, so the first hit is the longest. With
  // "A/" mapped to "B/C/", "A/x" becomes "B/C/x", which is not resolved again.
  for (size_t length = path.size(); length > 0; --length)
    if (auto it = prefixes_.find(path.substr(0, length)); it != prefixes_.end())
      return it->second + path.substr(length);
  return std::nullopt;
}

}  // namespace eng
