#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace eng {

class Resources;
class SceneName;

// Validates every scene (<assetsDir>/scenes/*.json), every template (<assetsDir>/prefabs/**/*.json)
// and the build order (<assetsDir>/scenes/build.json, whose names must be scenes there). Resource
// references are checked against the built `resources`, template references against the
// templates in <assetsDir>/prefabs, scene names (fields marked as such, and `scenesInCode`)
// against the scenes there. Prints each fault on a line, then a summary line, and returns the
// number of faults.
int checkAssets(const std::string& assetsDir, Resources& resources, std::ostream& out,
                const std::vector<const SceneName*>& scenesInCode = {});

}  // namespace eng
