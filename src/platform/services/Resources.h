#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/object/Value.h"

namespace eng {

// Loads built resources by path without extension ("Sounds/undo", "Sandbox/Steak") and caches them.
// Art is rasterised at twice its native size, so sprites are 2 pixels per canvas unit.
class Resources {
 public:
  explicit Resources(std::string root) : root_(std::move(root)) {}

  const std::string& root() const { return root_; }
  SpritePtr sprite(const std::string& path);
  ClipPtr clip(const std::string& path);
  FontPtr font(const std::string& path);
  // Text of a JSON resource: "Prefabs/Music" or "Scenes/Sandbox".
  std::optional<std::string> json(const std::string& path);
  // Full file name of a resource with one of the given extensions, if it exists.
  std::optional<std::string> locate(const std::string& path, std::initializer_list<const char*> exts) const;
  bool hasSprite(const std::string& path) const { return locate(path, {".png"}).has_value(); }
  bool hasClip(const std::string& path) const { return locate(path, {".wav", ".ogg"}).has_value(); }

  static constexpr float kPixelsPerUnit = 2.f;

 private:
  void missing(const char* kind, const std::string& path);

  std::string root_;
  std::map<std::string, SpritePtr> sprites_;
  std::map<std::string, ClipPtr> clips_;
  std::map<std::string, FontPtr> fonts_;
  std::set<std::string> reported_;
};

}  // namespace eng
