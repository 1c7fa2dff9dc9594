#pragma once
#include <map>
#include <optional>
#include <string>

namespace eng {

// Other names for resource paths: the game asks for some pictures by the names its scenes were
// first written with ("GameImages/Burger/..."), while the art lives where the project keeps it.
// Each file under the resource folder "Aliases/" is a JSON object from a path prefix to the
// prefix that replaces it; the longest matching prefix wins.
class ResourceAliases {
 public:
  // Reads every "*.json" in `folder`; a file that cannot be read logs one line naming it and why.
  static ResourceAliases load(const std::string& folder);

  // The path with its longest matching prefix replaced; none when no prefix matches.
  std::optional<std::string> resolve(const std::string& path) const;
  void add(std::string from, std::string to) { prefixes_[std::move(from)] = std::move(to); }

 private:
  std::map<std::string, std::string> prefixes_;
};

}  // namespace eng
