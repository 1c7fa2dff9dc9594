/*
 * Times one pointer's press and fires an event when it has lasted long enough. OnPointerDown
 * records the pointer, Update adds up the time and redraws the ring, and each way of breaking off
 * ends in letGo(), which clears both.
 */
#include "shell/HoldButton.h"

#include <algorithm>

#include "platform/input/PointerEvent.h"
#include "platform/object/TypeRegistration.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"

ENG_TYPE(HoldButton, eng::Behaviour) {
  b.field("seconds", &HoldButton::seconds);
  b.field("dots", &HoldButton::dots);
  b.field("dotOnSprite", &HoldButton::dotOnSprite);
  b.field("dotOffSprite", &HoldButton::dotOffSprite);
  b.field("onHeld", &HoldButton::onHeld);
}

namespace {
// Whether the pointer is over the button (or a picture on it).
bool over(const eng::PointerEvent& ev, eng::GameObject& button) {
  // Climbs from the hovered object through its parents, so a child picture counts as the button.
  // With nothing hovered the loop does not run and the answer is false.
  eng::GameObject* hovered = ev.hovered.get();
  for (eng::Transform* t = hovered ? &hovered->transform() : nullptr; t; t = t->parent())
    if (t == &button.transform()) return true;
  return false;
}
}  // namespace

void HoldButton::OnPointerDown(eng::PointerEvent& ev) {
  // A second finger means a hand flat on the screen, not a grown-up's deliberate hold.
  if (holdingPointer >= 0 && ev.pointerId != holdingPointer) {
    // The second finger does not take over the hold; a new press must start from zero.
    letGo();
    return;
  }
  holdingPointer = ev.pointerId;
  held = 0;
  showRing();
}

void HoldButton::OnDrag(eng::PointerEvent& ev) {
  if (ev.pointerId == holdingPointer && !over(ev, gameObject())) letGo();
}

void HoldButton::OnPointerUp(eng::PointerEvent& ev) {
  if (ev.pointerId == holdingPointer) letGo();
}

void HoldButton::Update(float) {
  if (holdingPointer < 0) return;
  held += time().unscaledDeltaTime();
  if (held < seconds) {
    showRing();
    return;
  }
  // Cleared before the event runs, so one press fires once, and a listener that disables the
  // button finds no hold in progress.
  letGo();
  if (onHeld) onHeld->Invoke();
}

void HoldButton::OnDisable() { letGo(); }

void HoldButton::letGo() {
  holdingPointer = -1;
  held = 0;
  showRing();
}

void HoldButton::showRing() {
  // Rounded down: 1.5 of 3 seconds with 8 dots lights 4. A `seconds` of 0 or less lights none and
  // avoids the division.
  const auto lit = static_cast<size_t>(seconds > 0 ? held / seconds * static_cast<float>(dots.size()) : 0);
  for (size_t i = 0; i < dots.size(); ++i)
    if (eng::Image* dot = dots[i].get()) dot->setSprite(i < lit ? dotOnSprite : dotOffSprite);
}
