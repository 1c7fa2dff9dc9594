/*
 * Polls the pointer, the thumbnail bar and the stack every frame, and restarts an idle clock
 * whenever a finger is down or something has changed since the last look. When the clock reaches
 * `wait`, target() picks an object, and the hand is placed there and blinks until the next
 * activity. The category listeners only raise `applied`; Update consumes it, so the hand's state
 * changes in one place.
 */
#include "presentation/StackingHints.h"

#include "interaction/Help.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/TypeRegistration.h"
#include "platform/object/World.h"
#include "presentation/DecorationItem.h"
#include "presentation/StackingScene.h"

ENG_TYPE(StackingHints, eng::Behaviour) {
  b.field("help", &StackingHints::help).required();
  b.field("stacking", &StackingHints::stacking).required();
  b.field("subItemsBar", &StackingHints::subItemsBar);
  b.field("categoryHint", &StackingHints::categoryHint);
  b.field("doneButton", &StackingHints::doneButton);
  b.field("handOffset", &StackingHints::handOffset);
  b.field("firstDelay", &StackingHints::firstDelay);
  b.field("againDelay", &StackingHints::againDelay);
}

void StackingHints::Start() {
  wait = firstDelay;
  eng::Ref<StackingHints> self = this;
  for (DecorationItem* item : world().FindObjectsOfType<DecorationItem>()) {
    categories.emplace_back(item);
    item->additionalEvent->AddListener([self] {
      if (StackingHints* hints = self.get()) hints->applied = true;
    });
  }
}

eng::GameObject* StackingHints::firstOfBar() const {
  const eng::GameObject* bar = subItemsBar.get();
  if (!bar) return nullptr;
  const std::vector<eng::Transform*> shown = DecorationItem::LiveChildren(bar->transform());
  return shown.empty() ? nullptr : &shown.front()->gameObject();
}

void StackingHints::Update(float dt) {
  // The bar as the categories' own starts filled it is the one the child finds.
  if (!isPrimed) {
    isPrimed = true;
    barFirst = firstOfBar();
    layers = stacking->AddedLayers();
  }
  bool busy = input().pointerHeld();
  // A different first thumbnail is taken as a newly opened category; the pointer is only compared,
  // never followed, so it may outlast its object.
  if (const eng::GameObject* first = firstOfBar(); first != barFirst) {
    barFirst = first;
    appliedSinceOpen = false;
    busy = true;
  }
  // Comes after the bar test, so when one frame brings both a new bar and an applied item,
  // `appliedSinceOpen` ends true.
  if (applied) {
    applied = false;
    appliedSinceOpen = true;
    busy = true;
  }
  if (stacking->AddedLayers() != layers) {
    layers = stacking->AddedLayers();
    busy = true;
  }
  if (busy) {
    stop();
    idle = 0;
    wait = againDelay;
    return;
  }
  idle += dt;
  if (isPointing || idle < wait) return;
  Help* hand = help.get();
  eng::GameObject* at = target();
  // With nothing to point at, `isPointing` stays false and the target is looked up again on the
  // next idle frame.
  if (!at) return;
  eng::Transform& t = hand->transform();
  t.setPosition(at->transform().position());
  // The hand reaches right of its fingertip: on the right half of the screen it is turned over,
  // so that it stays on the screen.
  const float side = t.localPosition().x > 0 ? -1.f : 1.f;
  const eng::Vec3 p = t.localPosition();
  // For example, local x 300 with an offset of 40 gives side -1, so the hand stands at 260,
  // mirrored; at x -300 it stands at -260.
  t.setLocalPosition({p.x + side * handOffset.x, p.y + handOffset.y, p.z});
  t.setLocalScale({side, 1, 1});
  hand->ShowBlinkHelp(0);
  isPointing = true;
}

void StackingHints::stop() {
  if (!isPointing) return;
  isPointing = false;
  help->StopHelp();
}

eng::GameObject* StackingHints::target() const {
  const eng::GameObject* bar = subItemsBar.get();
  if (bar && !appliedSinceOpen)
    for (const eng::Ref<DecorationItem>& ref : categories) {
      const DecorationItem* item = ref.get();
      if (!item || item->isReplaceable || !item->ShowsItsThumbnails()) continue;
      // A category that can undo offers its undo first; the hand shows the first that places.
      if (eng::Transform* thumb = bar->transform().Find(item->canUndo ? "2" : "1")) return &thumb->gameObject();
    }
  // Also reached when a bar is open but no category in it offers a thumbnail that places a piece.
  if (layers > 0) return doneButton.get();
  return categoryHint.get();
}
