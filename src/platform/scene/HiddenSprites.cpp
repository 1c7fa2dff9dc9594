#include "platform/scene/HiddenSprites.h"

#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/World.h"

namespace eng {

std::unordered_map<const Sprite*, long> hiddenSpriteHolds(const World& world) {
  std::unordered_map<const Sprite*, long> holds;
  std::vector<const Sprite*> held;
  world.visitAll([&](GameObject& g) {
    const bool shown = g.activeInHierarchy();
    for (const auto& c : g.components()) {
      if (shown && c->enabled()) continue;
      held.clear();
      c->heldSprites(held);
      for (const Sprite* s : held)
        if (s) ++holds[s];
    }
  });
  return holds;
}

}  // namespace eng
