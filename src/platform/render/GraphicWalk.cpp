/*
 * Flattens the world's object trees into a sequence of visitor calls in drawing order. Roots are
 * sorted, fitted to the view and walked parent before child, each starting from the same top
 * context. On the way down the context gathers matrix, alpha and clip, while the walk state
 * gathers whether the pointer is blocked. Both are passed by value, so a branch cannot affect its
 * siblings.
 */
#include "platform/render/GraphicWalk.h"

#include <algorithm>

#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"

namespace eng {

namespace {
// The screen box that a rectangle covers, cut down to the clip already in force.
void narrowClip(DrawContext& ctx, Rect local) {
  // All four corners are mapped because a turned rectangle's extremes may lie at any of them: a 10
  // x 10 box turned 45 degrees gives a box about 14.1 wide.
  Vec2 lo = ctx.toScreen.apply(Vec2{local.x, local.y}), hi = lo;
  for (Vec2 corner : {Vec2{local.x + local.w, local.y}, Vec2{local.x, local.y + local.h},
                      Vec2{local.x + local.w, local.y + local.h}}) {
    const Vec2 p = ctx.toScreen.apply(corner);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  if (ctx.clipped) {
    lo = {std::max(lo.x, ctx.clip.x), std::max(lo.y, ctx.clip.y)};
    hi = {std::min(hi.x, ctx.clip.x + ctx.clip.w), std::min(hi.y, ctx.clip.y + ctx.clip.h)};
  }
  ctx.clipped = true;
  // Boxes that do not meet leave a zero-sized clip, still in force: spans 0 to 10 and 20 to 30
  // give lo 20, hi 10, width 0.
  ctx.clip = {lo.x, lo.y, std::max(0.f, hi.x - lo.x), std::max(0.f, hi.y - lo.y)};
}

struct Walker {
  const std::function<void(Graphic&, DrawContext&, const WalkState&)>& visit;

  void walk(Transform& t, DrawContext ctx, WalkState state) {
    GameObject& go = t.gameObject();
    // Returning here skips the whole subtree, not just this object.
    if (!go.activeSelf() || go.isDestroying()) return;
    ctx.toScreen = ctx.toScreen * t.localMatrix();
    if (go.hasDrawParts()) {
      bool graphics = false;
      // Groups and masks are applied in a pass before any visit, so they affect this object's own
      // graphics whatever the component order.
      for (auto& c : go.components()) {
        switch (c->drawRole()) {
          case DrawRole::Group:
            if (c->enabled()) {
              const auto& g = static_cast<const CanvasGroup&>(*c);
              ctx.alpha *= g.alpha;
              state.raycastable = state.raycastable && g.blocksRaycasts;
            }
            break;
          case DrawRole::Mask:
            if (c->isActiveAndEnabled()) narrowClip(ctx, t.localRect());
            break;
          case DrawRole::Graphic:
            graphics = true;
            break;
          case DrawRole::None:
            break;
        }
      }
      const DrawContext mine = ctx;  // children start from this, whatever a visitor does to ctx
      // The size is read again each turn, so a visitor may append components without invalidating
      // an iterator.
      for (size_t i = 0; graphics && i < go.components().size(); ++i) {
        Component& c = *go.components()[i];
        if (c.drawRole() == DrawRole::Graphic && c.isActiveAndEnabled()) visit(static_cast<Graphic&>(c), ctx, state);
      }
      walkChildren(t, mine, state);
    } else {
      walkChildren(t, ctx, state);
    }
  }

  void walkChildren(Transform& t, const DrawContext& ctx, WalkState state) {
    for (size_t i = 0; i < t.children().size(); ++i) walk(*t.children()[i], ctx, state);
  }
};

}  // namespace

void walkGraphics(World& world, const View& view, DrawList* list,
                  const std::function<void(Graphic&, DrawContext&, const WalkState&)>& visit) {
  // Each root's canvas is looked up once, not at every comparison of the sort.
  struct Root {
    Transform* transform;
    Canvas* canvas;
    int order;
  };
  std::vector<Root> roots;
  roots.reserve(world.roots().size());
  for (Transform* r : world.roots()) {
    Canvas* c = r->gameObject().GetComponent<Canvas>();
    roots.push_back({r, c, c ? c->sortingOrder : 0});
  }
  // Stability keeps roots of equal order in the world's own sequence; a root without a canvas
  // counts as 0.
  std::stable_sort(roots.begin(), roots.end(), [](const Root& a, const Root& b) { return a.order < b.order; });
  Walker w{visit};
  DrawContext top;
  top.list = list;
  top.toScreen = view.worldToPixels();
  top.window = {static_cast<float>(view.width), static_cast<float>(view.height)};
  for (const Root& r : roots) {
    // Must precede the walk, which reads this root's matrix and rectangle.
    if (r.canvas) r.canvas->fit(view);
    w.walk(*r.transform, top, {});
  }
}

}  // namespace eng
