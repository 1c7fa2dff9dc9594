#pragma once
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace eng {

class Resources;
class SceneName;
struct SceneFault;

// Checks files under <assetsDir> that belong to someone else than the scenes (the runner's demo
// scripts): adds their faults and returns how many files it read.
using MoreAssetChecks = std::function<int(const std::string& assetsDir, std::vector<SceneFault>& faults)>;

// Validates every scene (<assetsDir>/scenes/*.json), every template (<assetsDir>/prefabs/**/*.json)
// and the build order (<assetsDir>/scenes/build.json, whose names must be scenes there). Resource
// references are checked against the built `resources`, template references against the
// templates in <assetsDir>/prefabs, scene names (fields marked as such, and `scenesInCode`)
// against the scenes there; `more` adds its own. Prints each fault on a line, then a summary line,
// and returns the number of faults.
int checkAssets(const std::string& assetsDir, Resources& resources, std::ostream& out,
                const std::vector<const SceneName*>& scenesInCode = {}, const MoreAssetChecks& more = {});

}  // namespace eng
