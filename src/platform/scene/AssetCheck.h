#pragma once
#include <ostream>
#include <string>

namespace eng {

class Resources;

// Validates every scene (<assetsDir>/scenes/*.json), every template (<assetsDir>/prefabs/**/*.json)
// and the build order (<assetsDir>/scenes/build.json, whose names must be scenes there). Resource
// references are checked against the built `resources`, template references
// against the templates in <assetsDir>/prefabs. Prints each fault on a line, then a summary line,
// and returns the number of faults.
int checkAssets(const std::string& assetsDir, Resources& resources, std::ostream& out);

}  // namespace eng
