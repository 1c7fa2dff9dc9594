/*
 * Gathers the sprites that components hold, for two uses: counting the holders that show nothing
 * now, and reading pictures before an object is shown. Both rely on heldSprites, which adds a
 * component's sprites to a list.
 */
#include "platform/scene/HiddenSprites.h"

#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/render/DrawList.h"
#include "platform/render/Texture.h"

namespace eng {

Resources::IdleHolders idleHolders(const World& world, const DrawList& lastFrame) {
  Resources::IdleHolders idle;
  for (const Quad& q : lastFrame.quads)
    if (q.texture) ++idle.textures[q.texture.get()];
  std::vector<const Sprite*> held;
  world.visitAll([&](GameObject& g) {
    const bool shown = g.activeInHierarchy();
    for (const auto& c : g.components()) {
      // A component is idle if it is disabled or if its object is inactive, be it through a
      // parent.
      if (shown && c->enabled()) continue;
      held.clear();
      c->heldSprites(held);
      for (const Sprite* s : held)
        if (s) ++idle.sprites[s];
    }
  });
  return idle;
}

void readSpritesAhead(const GameObject& root) {
  std::vector<const Sprite*> held;
  // A stack of its own replaces recursion, and inactive objects are walked as well.
  std::vector<const Transform*> stack{&root.transform()};
  while (!stack.empty()) {
    const Transform& t = *stack.back();
    stack.pop_back();
    for (const auto& c : t.gameObject().components()) c->heldSprites(held);
    stack.insert(stack.end(), t.children().begin(), t.children().end());
  }
  std::vector<Texture*> pictures;
  for (const Sprite* s : held)
    if (s && s->texture()) pictures.push_back(s->texture().get());
  Texture::readAhead(pictures);
}

}  // namespace eng
