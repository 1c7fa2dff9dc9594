/*
 * Turns queued pointer input into calls on components. A raycast finds the topmost picture,
 * handlerFor climbs from it to the nearest object that answers the event, and deliver calls that
 * object's components. State is kept per pointer id between calls: down chooses the press and drag
 * targets, move may hand the press over to a drag, and up sends the release and perhaps a click,
 * then clears both targets.
 */
#include "platform/input/EventSystem.h"

#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicWalk.h"
#include "platform/ui/Graphic.h"

namespace eng {

namespace {
bool answers(GameObject& go, unsigned mask) {
  for (auto& c : go.components())
    if (c->isActiveAndEnabled() && (c->pointerHandlers() & mask)) return true;
  return false;
}

GameObject* handlerFor(GameObject* from, unsigned mask) {
  // Starts at the object itself, so a handler on a button's child wins over the button's own.
  for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
    if (answers(t->gameObject(), mask)) return &t->gameObject();
  return nullptr;
}

template <class Fn>
void deliver(GameObject* target, unsigned mask, Fn fn) {
  if (!target) return;
  // Indexed, with the size read again each round, because a handler may add components and
  // invalidate iterators.
  for (size_t i = 0; i < target->components().size(); ++i) {
    Component& c = *target->components()[i];
    if (c.isActiveAndEnabled() && (c.pointerHandlers() & mask)) fn(c);
  }
}
}  // namespace

GameObject* EventSystem::raycast(Vec2 screen, World& world) const {
  const View view = View::current(world);
  if (!view.inFrame(screen)) return nullptr;           // the bars beside the game answer nothing
  const Vec2 pixel{screen.x, view.height - screen.y};  // drawing space is y down
  GameObject* top = nullptr;
  walkGraphics(world, view, nullptr, [&](Graphic& g, DrawContext& ctx, const WalkState& st) {
    if (!g.raycastTarget || !st.raycastable || (ctx.clipped && !ctx.clip.contains(pixel))) return;
    // The point is taken back into the graphic's local space, so hit needs no knowledge of
    // rotation or scale.
    if (g.hit(ctx.toScreen.inverse().apply(pixel))) top = &g.gameObject();  // later draws are on top
  });
  return top;
}

void EventSystem::process(const std::vector<PointerInput>& inputs, World& world) {
  for (const PointerInput& in : inputs) {
    Pointer& p = pointers_[in.id];
    p.ev.pointerId = in.id;
    // Must come before the position is overwritten: from (100, 50) to (104, 50) gives (4, 0).
    p.ev.delta = in.position - p.ev.position;
    p.ev.position = in.position;
    switch (in.phase) {
      case PointerPhase::Down:
        p.ev.byKey = in.byKey;
        down(p, world);
        break;
      case PointerPhase::Move:
        move(p, world);
        break;
      case PointerPhase::Up:
        up(p, world);
        break;
    }
  }
}

void EventSystem::hover(Pointer& p, GameObject* hit) {
  GameObject* target = handlerFor(hit, kPointerEnter | kPointerExit);
  GameObject* old = p.entered.get();
  // Moving between children of one handler changes nothing, so no exit and enter pair is sent.
  if (target == old) return;
  deliver(old, kPointerExit, [&](Component& c) { c.OnPointerExit(p.ev); });
  p.entered = target;
  deliver(target, kPointerEnter, [&](Component& c) { c.OnPointerEnter(p.ev); });
}

void EventSystem::down(Pointer& p, World& world) {
  GameObject* hit = raycast(p.ev.position, world);
  p.ev.hovered = hit;
  hover(p, hit);
  p.pressed = true;
  p.ev.pressPosition = p.ev.position;
  p.ev.delta = {};
  p.ev.eligibleForClick = true;
  p.ev.dragging = false;
  GameObject* captor = captor_.get();
  if (captor && !captor->activeInHierarchy()) captor = nullptr;
  GameObject* press = captor ? captor : handlerFor(hit, kPointerDown);
  // An object that only answers clicks still becomes the press target, which up needs to match the
  // click.
  if (!press) press = handlerFor(hit, kPointerClick);
  p.ev.pointerPress = press;
  p.ev.pointerDrag = captor ? captor : handlerFor(hit, kPointerDrag);
  deliver(press, kPointerDown, [&](Component& c) { c.OnPointerDown(p.ev); });
}

void EventSystem::move(Pointer& p, World& world) {
  GameObject* hit = raycast(p.ev.position, world);
  p.ev.hovered = hit;
  if (!p.pressed) return hover(p, hit);
  hover(p, hit);
  GameObject* drag = p.ev.pointerDrag.get();
  if (!drag) return;
  // Measured from the press point, not the last move: with a threshold of 10, an offset of (6, 8)
  // starts the drag. Once dragging, coming back closer does not end it.
  if (!p.ev.dragging && (p.ev.position - p.ev.pressPosition).length() >= dragThreshold) {
    p.ev.dragging = true;
    GameObject* press = p.ev.pointerPress.get();
    if (press && press != drag) {
      // Another object takes the drag: the press ends here without a click.
      deliver(press, kPointerUp, [&](Component& c) { c.OnPointerUp(p.ev); });
      p.ev.eligibleForClick = false;
      p.ev.pointerPress = nullptr;
    }
  }
  if (p.ev.dragging) deliver(drag, kPointerDrag, [&](Component& c) { c.OnDrag(p.ev); });
}

void EventSystem::up(Pointer& p, World& world) {
  if (!p.pressed) return;
  GameObject* hit = raycast(p.ev.position, world);
  p.ev.hovered = hit;
  p.pressed = false;
  GameObject* press = p.ev.pointerPress.get();
  deliver(press, kPointerUp, [&](Component& c) { c.OnPointerUp(p.ev); });
  // An object that took the drag from a press on another object still hears the release.
  if (GameObject* drag = p.ev.pointerDrag.get(); p.ev.dragging && drag != press)
    deliver(drag, kPointerUp, [&](Component& c) { c.OnPointerUp(p.ev); });
  // The click needs the release to resolve to the same object that took the press, so sliding off
  // a button before lifting cancels it.
  if (press && p.ev.eligibleForClick && handlerFor(hit, kPointerClick) == press)
    deliver(press, kPointerClick, [&](Component& c) { c.OnPointerClick(p.ev); });
  p.ev.pointerPress = nullptr;
  p.ev.pointerDrag = nullptr;
  p.ev.dragging = false;
  hover(p, nullptr);  // a lifted finger leaves whatever it was over
}

}  // namespace eng
