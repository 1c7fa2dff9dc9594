#pragma once
#include <cstdint>
#include <memory>

#include "platform/object/Behaviour.h"
#include "platform/object/EventList.h"

// Turns the pointer events of its object's picture into event lists that scene data binds:
// press, each drag event of a press that began here, and lifting; and, for sounds that follow the
// finger, the finger coming to rest after it moved (no drag for `restSeconds` of game time, or
// lifted while moving). With `holdActs`, a press held without moving (the tap-and-hold form, when
// the setting `TapToPlace` is on or the press came from the choose key) counts as a drag each
// frame, so holding still rubs as fast as moving does; once the finger moves the usual rules hold.
// While the station's tap has work (rubbing) the object is offered to the highlight. Times are
// seconds of scaled game time.
class PointerEvents : public eng::Behaviour {
  ENG_COMPONENT(PointerEvents)
 public:
  std::shared_ptr<eng::EventList> onPointerDown = std::make_shared<eng::EventList>();
  std::shared_ptr<eng::EventList> onDrag = std::make_shared<eng::EventList>();
  std::shared_ptr<eng::EventList> onPointerUp = std::make_shared<eng::EventList>();
  std::shared_ptr<eng::EventList> onMoveStop = std::make_shared<eng::EventList>();
  float restSeconds = 0.15f;
  bool holdActs = false;

  int focusRank() const override;
  unsigned pointerHandlers() const override { return eng::kPointerDown | eng::kPointerDrag | eng::kPointerUp; }
  void OnPointerDown(eng::PointerEvent& ev) override;
  void OnDrag(eng::PointerEvent&) override;
  void OnPointerUp(eng::PointerEvent&) override;
  void Update(float dt) override;

 private:
  static void fire(const std::shared_ptr<eng::EventList>& list) {
    if (list) list->Invoke();
  }
  void stopMoving();

  bool moving = false;
  bool holding = false;         // pressed with the hold form on, and not moved since
  std::int64_t draggedIn = -1;  // the frame of the latest drag event
  float stillFor = 0;           // game seconds since the last drag event, while moving
};
