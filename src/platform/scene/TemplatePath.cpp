/*
 * Checks template paths part by part, returning a reason on refusal and nothing on success.
 */
#include "platform/scene/TemplatePath.h"

#include <string_view>

namespace eng {

std::optional<std::string> templatePathFault(const std::string& path) {
  const std::string_view prefix(kTemplatePrefix);
  const std::string quoted = "\"" + path + "\"";
  if (path.compare(0, prefix.size(), prefix) != 0)
    return "template path " + quoted + " does not start with \"" + kTemplatePrefix + "\"";
  if (path.find('\\') != std::string::npos) return "template path " + quoted + " has a backslash";
  std::string_view rest = std::string_view(path).substr(prefix.size());
  // "Prefabs/HouseAds/Banner" yields "HouseAds", then "Banner", where no slash is left and the
  // path passes. "Prefabs/" alone, a doubled slash or a trailing slash yields an empty name and is
  // refused.
  while (true) {
    const size_t slash = rest.find('/');
    const std::string_view name = rest.substr(0, slash);
    if (name.empty() || name == "." || name == "..")
      return "template path " + quoted + " must name a file inside \"" + kTemplatePrefix +
             "\" (no empty, \".\" or \"..\" parts)";
    if (slash == std::string_view::npos) return std::nullopt;
    rest = rest.substr(slash + 1);
  }
}

std::optional<std::string> templateSubpath(const std::string& path) {
  // A returned value means a fault here, so the prefix is cut only from a path that passed.
  if (templatePathFault(path)) return std::nullopt;
  return path.substr(std::string_view(kTemplatePrefix).size());
}

}  // namespace eng
