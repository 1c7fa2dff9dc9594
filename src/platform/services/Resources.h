#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/object/Value.h"
#include "platform/services/ResourceAliases.h"

namespace eng {

// Loads built resources by path without extension ("Sounds/undo", "Sandbox/Steak") and caches them;
// a path with no file of its own is looked up again under its alias (ResourceAliases, "Aliases/").
// Art is rasterised at twice its native size, so sprites are 2 pixels per canvas unit.
class Resources {
 public:
  explicit Resources(std::string root) : root_(std::move(root)), aliases_(ResourceAliases::load(root_ + "/Aliases")) {}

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

  // Called after each scene load: forgets the sprites and clips that nothing but this cache has
  // held at this load and the one before, so a long session keeps what the last two scenes use
  // (the loading screen between two steps keeps its own). Missing paths stay reported.
  void releaseUnused();
  size_t cachedSprites() const { return sprites_.size(); }
  // Bytes of decoded pixels the cached sprites hold (4 a pixel).
  size_t cachedSpriteBytes() const;

  static constexpr float kPixelsPerUnit = 2.f;

 private:
  void missing(const char* kind, const std::string& path);
  void damaged(const char* kind, const std::string& path, const std::string& file);

  std::string root_;
  ResourceAliases aliases_;
  template <class Ptr>
  struct Cached {
    Ptr value;       // null for a missing resource
    int usedAt = 0;  // the last release round at which something else held it
  };
  template <class Ptr>
  static void release(std::map<std::string, Cached<Ptr>>& cache, int round);

  std::map<std::string, Cached<SpritePtr>> sprites_;
  std::map<std::string, Cached<ClipPtr>> clips_;
  int round_ = 0;
  std::map<std::string, FontPtr> fonts_;
  std::set<std::string> reported_;
};

}  // namespace eng
