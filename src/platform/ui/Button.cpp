/*
 * Keeps a button's look in step with its state and runs onClick on a click. The press and hover
 * handlers update two flags, then they and the per-frame Update go through showState to showLook,
 * which acts only when the wanted look differs from the last one shown. setTint and setSprite
 * remember the graphic's own colour or sprite, so that disabling the button can put it back.
 */
#include "platform/ui/Button.h"

#include "platform/input/Focus.h"
#include "platform/object/TypeRegistration.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace eng {

ENG_TYPE(Button, Component) {
  b.field("interactable", &Button::interactable);
  b.field("transition", &Button::transition, {"None", "ColorTint", "SpriteSwap"});
  b.field("targetGraphic", &Button::targetGraphic);
  b.field("onClick", &Button::onClick);
  b.field("normalColor", &Button::normalColor);
  b.field("pressedColor", &Button::pressedColor);
  b.field("disabledColor", &Button::disabledColor);
  b.field("pressedSprite", &Button::pressedSprite);
  b.field("disabledSprite", &Button::disabledSprite);
}

namespace {
constexpr Color kWhite{1, 1, 1, 1};

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A channel that differs from what the button wrote was set by the game: it is the new base.
float baseChannel(float now, float shown, float base) { return now == shown ? base : now; }
}  // namespace

Button::Button() : onClick(std::make_shared<EventList>()) {}

// Walks from this object up to the root; one enabled group that is not interactable is enough to
// refuse, whatever the groups above it say.
bool Button::IsInteractable() const {
  if (!interactable) return false;
  for (const Transform* t = &transform(); t; t = t->parent())
    for (auto* g : t->gameObject().GetComponents<CanvasGroup>())
      if (g->enabled() && !g->interactable) return false;
  return true;
}

// Disabled outranks a press. A press dragged off the button looks normal, and pressed again if the
// pointer returns before release, since leaving clears only inside_.
Button::State Button::state() const {
  if (!IsInteractable()) return State::Disabled;
  return pressed_ && inside_ ? State::Pressed : State::Normal;
}

Graphic* Button::graphic() {
  if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
  return targetGraphic.get();
}

void Button::OnLoaded() {
  if (!onClick) onClick = std::make_shared<EventList>();
  graphic();
}

void Button::OnEnable() { showState(); }

void Button::Update(float) { showState(); }

void Button::OnDisable() {
  pressed_ = inside_ = false;
  // Called directly because showState acts only while the button is active and enabled.
  showLook(false, State::Normal);
}

int Button::focusRank() const { return IsInteractable() ? focusRank::kButton : -1; }

unsigned Button::pointerHandlers() const {
  return kPointerDown | kPointerUp | kPointerClick | kPointerEnter | kPointerExit;
}

void Button::OnPointerDown(PointerEvent&) {
  if (!IsInteractable()) return;
  pressed_ = inside_ = true;
  showState();
}

void Button::OnPointerUp(PointerEvent&) {
  pressed_ = false;
  showState();
}

void Button::OnPointerClick(PointerEvent&) {
  if (IsInteractable() && isActiveAndEnabled()) onClick->Invoke();
}

void Button::OnPointerEnter(PointerEvent&) {
  inside_ = true;
  showState();
}

void Button::OnPointerExit(PointerEvent&) {
  inside_ = false;
  showState();
}

void Button::showState() {
  if (isActiveAndEnabled()) showLook(true, state());
}

void Button::showLook(bool on, State s) {
  if (on == looking_ && (!on || s == shown_)) return;
  if (!graphic()) return;  // the look waits until there is something to show it on
  looking_ = on;
  shown_ = s;
  if (transition == Transition::ColorTint) {
    // Indexed by State, as the sprites below are, so the order must follow the enum.
    const Color tints[] = {normalColor, pressedColor, disabledColor};
    setTint(on ? tints[static_cast<int>(s)] : kWhite);
  } else if (transition == Transition::SpriteSwap) {
    const SpritePtr sprites[] = {nullptr, pressedSprite, disabledSprite};
    setSprite(on ? sprites[static_cast<int>(s)] : nullptr);
  }
}

void Button::setTint(Color tint) {
  Graphic* g = graphic();
  if (!g || tint == tint_) return;
  const Color now = g->color;
  // Under a white tint the colour is wholly the graphic's own. Otherwise, base red 0.5 under a
  // 0.78 tint shows 0.39: if red still reads 0.39 at the next change, 0.5 stays the base; if the
  // game wrote 0.2, that becomes the base.
  if (tint_ == kWhite) {
    baseColor_ = now;
  } else {
    // Games tween and set colours while a button is pressed or disabled; their writes win.
    baseColor_ = {baseChannel(now.r, shownColor_.r, baseColor_.r), baseChannel(now.g, shownColor_.g, baseColor_.g),
                  baseChannel(now.b, shownColor_.b, baseColor_.b), baseChannel(now.a, shownColor_.a, baseColor_.a)};
  }
  tint_ = tint;
  shownColor_ = times(baseColor_, tint);
  g->color = shownColor_;
}

void Button::setSprite(const SpritePtr& sprite) {
  auto* image = dynamic_cast<Image*>(graphic());
  // A null sprite asks for the image's own one back; with nothing swapped in there is nothing to
  // undo.
  if (!image || (!swapped_ && !sprite)) return;
  if (!swapped_ || image->sprite != shownSprite_) baseSprite_ = image->sprite;  // the game's sprite wins
  swapped_ = sprite != nullptr;
  shownSprite_ = swapped_ ? sprite : baseSprite_;
  image->sprite = shownSprite_;
}

}  // namespace eng
