#pragma once
#include <string>

namespace eng {

// Where an installed program keeps its resources, relative to the program's folder, so that an
// unpacked package runs from wherever it lies.
constexpr const char* kInstalledResources = "../share/sizzle/resources";

// The resource folder beside a program in `programDir`, when it holds the game's settings; else
// `fallback` (the build's own folder, for a program run from its build tree).
std::string resourceDirFor(const std::string& programDir, const std::string& fallback);

// The same for this program (its folder as the system reports it) and the compiled-in build folder.
std::string defaultResourceDir();

}  // namespace eng
