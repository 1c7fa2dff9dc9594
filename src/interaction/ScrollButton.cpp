/*
 * Starts a short bounce on a click, by pointer or by ItemClick, and runs the click's action
 * without waiting for the bounce to end.
 */
#include "interaction/ScrollButton.h"

#include "platform/object/TypeRegistration.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

ENG_TYPE(ScrollButton, eng::Button) { b.op("ItemClick", &ScrollButton::ItemClick); }

namespace {
constexpr float kPressedScale = 0.85f, kStepSeconds = 0.1f, kPause = 0.05f;
}

void ScrollButton::OnPointerDown(eng::PointerEvent&) {}

void ScrollButton::OnPointerUp(eng::PointerEvent&) {}

void ScrollButton::OnPointerExit(eng::PointerEvent&) {}

void ScrollButton::OnPointerClick(eng::PointerEvent& ev) {
  Animate();
  eng::Button::OnPointerClick(ev);
}

void ScrollButton::ItemClick() {
  Animate();
  onClick->Invoke();
}

// The end scale is a fixed 1, not the scale found, so the button has to rest at 1: one resting at
// 2 would end at 1.
void ScrollButton::Animate() {
  eng::Sequence& seq = tweens().CreateSequence(&gameObject());
  seq.Append(tweens().Scale(transform(), kPressedScale, kStepSeconds));
  seq.AppendInterval(kPause);
  seq.Append(tweens().Scale(transform(), 1.f, kStepSeconds).SetEase(eng::Ease::OutBack));
}
