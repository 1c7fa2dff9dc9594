/*
 * Checks template paths and scene names with one shared walk over their parts, which returns the
 * fault as text or nothing for a good path. A scene name is checked as the path it makes under its
 * folder, and templateSubpath cuts the prefix only after the check has passed.
 */
#include "platform/scene/TemplatePath.h"

#include <string_view>

namespace eng {

namespace {

// Why `path` ("<what> <quoted>") does not name a file inside the folder `prefix`.
std::optional<std::string> insideFault(const std::string& path, std::string_view prefix, const std::string& what) {
  const std::string quoted = what + " \"" + path + "\"";
  if (path.compare(0, prefix.size(), prefix) != 0)
    return quoted + " does not start with \"" + std::string(prefix) + "\"";
  if (path.find('\\') != std::string::npos) return quoted + " has a backslash";
  std::string_view rest = std::string_view(path).substr(prefix.size());
  // "Prefabs/HouseAds/Banner" has "HouseAds" checked, then "Banner", and passes as no slash
  // follows. "Prefabs/" and "Prefabs/Music/" both fail on an empty last part.
  while (true) {
    const size_t slash = rest.find('/');
    const std::string_view name = rest.substr(0, slash);
    if (name.empty() || name == "." || name == "..")
      return quoted + " must name a file inside \"" + std::string(prefix) + "\" (no empty, \".\" or \"..\" parts)";
    if (slash == std::string_view::npos) return std::nullopt;
    rest = rest.substr(slash + 1);
  }
}

}  // namespace

std::optional<std::string> templatePathFault(const std::string& path) {
  return insideFault(path, kTemplatePrefix, "template path");
}

std::optional<std::string> sceneNameFault(const std::string& name) {
  constexpr std::string_view kScenes = "Scenes/";
  // With the prefix put in front here, the prefix test cannot fail, so a fault comes from a
  // backslash or a bad part.
  auto fault = insideFault(std::string(kScenes) + name, kScenes, "scene name");
  // Said of the name as given, not of the path it makes.
  if (fault)
    fault = "scene name \"" + name +
            "\" must name a file inside \"Scenes/\" (no empty, \".\" or \"..\" parts, no backslash)";
  return fault;
}

std::optional<std::string> templateSubpath(const std::string& path) {
  if (templatePathFault(path)) return std::nullopt;
  return path.substr(std::string_view(kTemplatePrefix).size());
}

}  // namespace eng
