/*
 * Finds the JSON assets in the source tree and loads their bytes, so templates can be looked up in
 * memory instead of on disk.
 */
#include "AssetFiles.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fuzz {

namespace fs = std::filesystem;

fs::path assetsDir() { return fs::path(SIZZLE_SOURCE_DIR) / "assets"; }

std::vector<fs::path> jsonFiles(const fs::path& dir) {
  std::vector<fs::path> out;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file() && e.path().extension() == ".json") out.push_back(e.path());
  // Directory iteration has no specified order; sorting keeps runs and numbered clip seeds
  // repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream buf;
  buf << in.rdbuf();
  return buf.str();
}

std::map<std::string, std::string> templatesByPath() {
  const fs::path prefabs = assetsDir() / "prefabs";
  std::map<std::string, std::string> out;
  // For example, assets/prefabs/HouseAds/Banner.json gets the key Prefabs/HouseAds/Banner, with
  // forward slashes on each platform.
  for (const fs::path& file : jsonFiles(prefabs))
    out["Prefabs/" + fs::relative(file, prefabs).replace_extension().generic_string()] = readFile(file);
  return out;
}

}  // namespace fuzz
