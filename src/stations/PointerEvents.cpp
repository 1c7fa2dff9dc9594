#include "stations/PointerEvents.h"

#include "interaction/Station.h"
#include "platform/input/Focus.h"
#include "platform/input/PointerEvent.h"
#include "platform/object/TypeRegistration.h"
#include "platform/services/Prefs.h"
#include "platform/time/Time.h"

ENG_TYPE(PointerEvents, eng::Behaviour) {
  b.field("onPointerDown", &PointerEvents::onPointerDown);
  b.field("onDrag", &PointerEvents::onDrag);
  b.field("onPointerUp", &PointerEvents::onPointerUp);
  b.field("onMoveStop", &PointerEvents::onMoveStop);
  b.field("restSeconds", &PointerEvents::restSeconds);
  b.field("holdActs", &PointerEvents::holdActs);
}

int PointerEvents::focusRank() const {
  if (!holdActs) return -1;
  const Station* station = Station::FindInScene(*this);
  return station && station->TapHasWork() ? eng::focusRank::kInTurn : -1;
}

void PointerEvents::OnPointerDown(eng::PointerEvent& ev) {
  holding = holdActs && (ev.byKey || prefs().GetInt("TapToPlace", 1) != 0);
  fire(onPointerDown);
}

void PointerEvents::OnDrag(eng::PointerEvent&) {
  holding = false;
  draggedIn = time().frameCount();
  stillFor = 0;
  moving = true;
  fire(onDrag);
}

void PointerEvents::OnPointerUp(eng::PointerEvent&) {
  holding = false;
  if (moving) stopMoving();
  fire(onPointerUp);
}

void PointerEvents::Update(float dt) {
  // Held still from the press: one drag a frame, as a moving finger gives (moves merge per frame).
  if (holding && draggedIn != time().frameCount()) {
    stillFor = 0;
    moving = true;
    fire(onDrag);
    return;
  }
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
