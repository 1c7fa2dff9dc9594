#pragma once
#include "platform/ui/Button.h"

// A button that bounces (scale 0.85 and back to 1 with an overshoot, 0.25 s) when clicked and
// never shows a pressed or highlighted look: pointer down, up and exit do nothing.
class ScrollButton : public eng::Button {
  ENG_COMPONENT(ScrollButton)
 public:
  void OnPointerDown(eng::PointerEvent& ev) override;
  void OnPointerUp(eng::PointerEvent& ev) override;
  void OnPointerExit(eng::PointerEvent& ev) override;
  // The bounce starts, then the ordinary click runs.
  void OnPointerClick(eng::PointerEvent& ev) override;

  // The bounce starts, then onClick runs directly.
  void ItemClick();

 private:
  void Animate();
};
