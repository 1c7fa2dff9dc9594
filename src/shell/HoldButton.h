#pragma once
#include <memory>
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/EventList.h"
#include "platform/object/Value.h"

namespace eng {
class Image;
}

// A button that a grown-up holds down: a press kept on it for `seconds` of real time lights its
// ring dot by dot and then runs `onHeld`. Lifting, sliding off it or a second finger on it empties
// the ring, so taps and scribbles never get through. Times are seconds of unscaled time (it works
// while a dialog has stopped game time).
class HoldButton : public eng::Behaviour {
  ENG_COMPONENT(HoldButton)
 public:
  float seconds = 3;
  std::vector<eng::Ref<eng::Image>> dots;  // the ring, lit in order
  eng::SpritePtr dotOnSprite, dotOffSprite;
  std::shared_ptr<eng::EventList> onHeld = std::make_shared<eng::EventList>();

  unsigned pointerHandlers() const override { return eng::kPointerDown | eng::kPointerDrag | eng::kPointerUp; }
  void OnPointerDown(eng::PointerEvent& ev) override;
  void OnDrag(eng::PointerEvent& ev) override;
  void OnPointerUp(eng::PointerEvent& ev) override;
  void Update(float dt) override;
  void OnDisable() override;

  // Seconds of the hold so far; 0 when nothing holds it.
  float heldFor() const { return held; }

 private:
  void letGo();
  void showRing();

  int holdingPointer = -1;  // the pointer holding it, or -1
  float held = 0;
};
