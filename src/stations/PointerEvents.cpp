#include "stations/PointerEvents.h"

#include "platform/object/TypeRegistration.h"

ENG_TYPE(PointerEvents, eng::Behaviour) {
  b.field("onPointerDown", &PointerEvents::onPointerDown);
  b.field("onDrag", &PointerEvents::onDrag);
  b.field("onPointerUp", &PointerEvents::onPointerUp);
}
