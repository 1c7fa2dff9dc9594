#pragma once
#include <memory>

#include "platform/object/Behaviour.h"
#include "platform/object/EventList.h"

// Turns the pointer events of its object's picture into event lists that scene data binds:
// press, each drag event of a press that began here, and lifting.
class PointerEvents : public eng::Behaviour {
  ENG_COMPONENT(PointerEvents)
 public:
  std::shared_ptr<eng::EventList> onPointerDown = std::make_shared<eng::EventList>();
  std::shared_ptr<eng::EventList> onDrag = std::make_shared<eng::EventList>();
  std::shared_ptr<eng::EventList> onPointerUp = std::make_shared<eng::EventList>();

  unsigned pointerHandlers() const override { return eng::kPointerDown | eng::kPointerDrag | eng::kPointerUp; }
  void OnPointerDown(eng::PointerEvent&) override { fire(onPointerDown); }
  void OnDrag(eng::PointerEvent&) override { fire(onDrag); }
  void OnPointerUp(eng::PointerEvent&) override { fire(onPointerUp); }

 private:
  static void fire(const std::shared_ptr<eng::EventList>& list) {
    if (list) list->Invoke();
  }
};
