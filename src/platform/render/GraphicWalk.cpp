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
  ctx.clip = {lo.x, lo.y, std::max(0.f, hi.x - lo.x), std::max(0.f, hi.y - lo.y)};
}

struct Walker {
  const std::function<void(Graphic&, DrawContext&, const WalkState&)>& visit;

  void walk(Transform& t, DrawContext ctx, WalkState state) {
    GameObject& go = t.gameObject();
    if (!go.activeSelf() || go.isDestroying()) return;
    ctx.toScreen = ctx.toScreen * t.localMatrix();
    for (auto& c : go.components()) {
      if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && g->enabled()) {
        ctx.alpha *= g->alpha;
        state.raycastable = state.raycastable && g->blocksRaycasts;
      }
      if (auto* m = dynamic_cast<RectMask*>(c.get()); m && m->isActiveAndEnabled()) narrowClip(ctx, t.localRect());
    }
    const DrawContext mine = ctx;  // children start from this, whatever a visitor does to ctx
    for (size_t i = 0; i < go.components().size(); ++i) {
      auto* g = dynamic_cast<Graphic*>(go.components()[i].get());
      if (g && g->isActiveAndEnabled()) visit(*g, ctx, state);
    }
    for (size_t i = 0; i < t.children().size(); ++i) walk(*t.children()[i], mine, state);
  }
};

int sortingOrderOf(Transform* t) {
  auto* c = t->gameObject().GetComponent<Canvas>();
  return c ? c->sortingOrder : 0;
}
}  // namespace

void walkGraphics(World& world, const View& view, DrawList* list,
                  const std::function<void(Graphic&, DrawContext&, const WalkState&)>& visit) {
  std::vector<Transform*> roots = world.roots();
  std::stable_sort(roots.begin(), roots.end(),
                   [](Transform* a, Transform* b) { return sortingOrderOf(a) < sortingOrderOf(b); });
  Walker w{visit};
  DrawContext top;
  top.list = list;
  top.toScreen = view.worldToPixels();
  for (Transform* r : roots) {
    if (auto* c = r->gameObject().GetComponent<Canvas>()) c->fit(view);
    w.walk(*r, top, {});
  }
}

}  // namespace eng
