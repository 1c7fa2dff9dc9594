#pragma once
// The game's own files under assets/, read once: the fuzz targets' templates and their seeds.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fuzz {

// The assets folder of the source tree.
std::filesystem::path assetsDir();

// JSON files under dir (and its subfolders), sorted.
std::vector<std::filesystem::path> jsonFiles(const std::filesystem::path& dir);

std::string readFile(const std::filesystem::path& file);

// Every template under assets/prefabs by its template path ("Prefabs/HouseAds/Banner").
std::map<std::string, std::string> templatesByPath();

}  // namespace fuzz
