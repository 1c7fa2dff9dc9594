#pragma once
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/object/Value.h"

namespace eng {

class Resources;

// What a scene file names: the sprites, clips and fonts (by resource path) of the scene and of the
// templates it places and, with `templateFields`, of every template a field names for code to place
// later, and theirs in turn.
struct SceneReferences {
  std::set<std::pair<FieldKind, std::string>> resources;
  std::set<std::string> templates;  // template paths ("Prefabs/X") read on the way
  // The sprites that only objects the scene builds hidden name, read when they first show.
  std::set<std::string> hiddenSprites;

  // Nullopt for a scene that cannot be read or would not load. With `resourcesComing`, a named
  // resource counts as present (its file is on its way), so only the files' own faults refuse it.
  static std::optional<SceneReferences> of(Resources& resources, const std::string& sceneName,
                                           bool templateFields = false, bool resourcesComing = false);
};

}  // namespace eng
