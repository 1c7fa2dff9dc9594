#include "platform/render/GraphicWalk.h"

#include <algorithm>

#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace eng {

namespace {
struct Walker {
  const std::function<void(Graphic&, DrawContext&, const WalkState&)>& visit;
  DrawList* list;

  void walk(Transform& t, const Affine& parentToScreen, float alpha, WalkState state) {
    GameObject& go = t.gameObject();
    if (!go.activeSelf() || go.isDestroying()) return;
    const Affine toScreen = parentToScreen * t.localMatrix();
    for (auto& c : go.components()) {
      if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && g->enabled()) {
        alpha *= g->alpha;
        state.raycastable = state.raycastable && g->blocksRaycasts;
      }
    }
    DrawContext ctx{list, toScreen, alpha};
    for (size_t i = 0; i < go.components().size(); ++i) {
      auto* g = dynamic_cast<Graphic*>(go.components()[i].get());
      if (g && g->isActiveAndEnabled()) visit(*g, ctx, state);
    }
    for (size_t i = 0; i < t.children().size(); ++i) walk(*t.children()[i], toScreen, alpha, state);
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
  Walker w{visit, list};
  const Affine toScreen = view.worldToPixels();
  for (Transform* r : roots) {
    if (auto* c = r->gameObject().GetComponent<Canvas>()) c->fit(view);
    w.walk(*r, toScreen, 1.f, {});
  }
}

}  // namespace eng
