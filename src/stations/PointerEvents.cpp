#include "stations/PointerEvents.h"

#include "platform/object/TypeRegistration.h"

ENG_TYPE(PointerEvents, eng::Behaviour) {
  b.field("onPointerDown", &PointerEvents::onPointerDown);
  b.field("onDrag", &PointerEvents::onDrag);
  b.field("onPointerUp", &PointerEvents::onPointerUp);
  b.field("onMoveStop", &PointerEvents::onMoveStop);
  b.field("restSeconds", &PointerEvents::restSeconds);
}

void PointerEvents::OnDrag(eng::PointerEvent&) {
  stillFor = 0;
  moving = true;
  fire(onDrag);
}

void PointerEvents::OnPointerUp(eng::PointerEvent&) {
  if (moving) stopMoving();
  fire(onPointerUp);
}

void PointerEvents::Update(float dt) {
  if (!moving) return;
  stillFor += dt;
  // A finger held still sends no drag events: after a short rest the movement counts as over.
  if (stillFor >= restSeconds) stopMoving();
}

void PointerEvents::stopMoving() {
  moving = false;
  stillFor = 0;
  fire(onMoveStop);
}
