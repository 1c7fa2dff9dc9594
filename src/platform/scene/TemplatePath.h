#pragma once
// The one rule for template paths, for the game and the check alike: "Prefabs/" and one or more
// names below it ("Prefabs/Music", "Prefabs/HouseAds/Banner"), none of them empty, "." or "..",
// and no backslash, so that a path can only name a file inside the templates folder. Scene names
// follow the same rule inside the scenes folder.
#include <optional>
#include <string>

namespace eng {

inline constexpr const char* kTemplatePrefix = "Prefabs/";

// Why `path` is not a template path, or nothing when it is one.
std::optional<std::string> templatePathFault(const std::string& path);

// Why a scene name does not name a file inside the scenes folder by the same rule ("Splash",
// "Stations/Grill"; not "../Scenes/Splash"), or nothing when it does.
std::optional<std::string> sceneNameFault(const std::string& name);

// The part of a template path below "Prefabs/" ("HouseAds/Banner"); nothing when it is not one.
std::optional<std::string> templateSubpath(const std::string& path);

}  // namespace eng
