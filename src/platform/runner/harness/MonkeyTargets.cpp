/*
 * Finds the points of the current screen worth aiming at and sorts them by what a gesture could do
 * there. A walk over the drawn graphics gives candidates and plain pictures, a raycast then
 * confirms each candidate, and a separate walk of the object tree collects colliders as drop
 * zones. One object can put its point in several lists.
 */
#include "platform/runner/harness/MonkeyTargets.h"

#include <functional>

#include "platform/input/EventSystem.h"
#include "platform/object/Component.h"
#include "platform/object/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicWalk.h"
#include "platform/runner/harness/TargetFinder.h"
#include "platform/ui/Graphic.h"

namespace eng {

namespace {

// The object that takes a press on `go`: the nearest, from it up, with a live pointer handler.
const GameObject* answering(const GameObject& go, unsigned handlers = ~0u) {
  // Objects without a matching handler are passed over: asked for drag alone, a tap-only button
  // inside a draggable list yields the list.
  for (const Transform* t = &go.transform(); t; t = t->parent())
    for (const auto& c : t->gameObject().components())
      if (c->isActiveAndEnabled() && (c->pointerHandlers() & handlers)) return &t->gameObject();
  return nullptr;
}

bool onScreen(Vec2 p, const View& view) { return p.x >= 0 && p.y >= 0 && p.x < view.width && p.y < view.height; }

void collectDropZones(Transform& t, const View& view, std::vector<Vec2>& out) {
  GameObject& go = t.gameObject();
  // Leaves the whole branch, since children of an inactive object are inactive too.
  if (go.isDestroying() || !go.activeInHierarchy()) return;
  // A centre off the screen drops this object alone; its children are still visited.
  if (const auto* c = go.GetComponent<Collider2D>(); c && c->isActiveAndEnabled())
    if (const Vec2 p = TargetFinder::screenPointOf(go); onScreen(p, view)) out.push_back(p);
  for (Transform* ch : t.children()) collectDropZones(*ch, view, out);
}

}  // namespace

MonkeyTargets MonkeyTargets::find(World& world, const EventSystem& events) {
  MonkeyTargets found;
  const View view = View::current(world);
  struct Candidate {
    Vec2 at;
    const GameObject* taker;
  };
  std::vector<Candidate> candidates;
  walkGraphics(world, view, nullptr, [&](Graphic& g, DrawContext& ctx, const WalkState& st) {
    const Transform& t = g.transform();
    if (!t.isRect()) return;
    const Rect r = t.localRect();
    const Vec2 pixel = ctx.toScreen.apply(Vec2{r.x + r.w / 2, r.y + r.h / 2});
    // Flips the vertical axis: on a view 1000 high, a pixel y of 100 becomes 900.
    const Vec2 screen{pixel.x, view.height - pixel.y};
    if (!onScreen(screen, view)) return;
    const GameObject* taker = g.raycastTarget && st.raycastable ? answering(g.gameObject()) : nullptr;
    if (taker) candidates.push_back({screen, taker});
    else found.pictures.push_back(screen);
  });
  // Only points where the press really reaches the object: a panel on top may cover it.
  for (const Candidate& c : candidates) {
    const GameObject* hit = events.raycast(c.at, world);
    // Compares the objects that take the press, not the ones hit, so a label covering its own
    // button still counts as that button.
    if (!hit || answering(*hit) != c.taker) {
      found.pictures.push_back(c.at);
      continue;
    }
    found.interactive.push_back(c.at);
    // The same object must take both press and drag; a drag handled further up does not make this
    // point draggable.
    if (answering(*hit, kPointerDrag) == c.taker) found.draggable.push_back(c.at);
  }
  for (Transform* root : world.roots()) collectDropZones(*root, view, found.dropZones);
  return found;
}

}  // namespace eng
