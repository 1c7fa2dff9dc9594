/*
 * Registers the fields graphics share and supplies the default hit test, which accepts points
 * inside the local rectangle.
 */
#include "platform/ui/Graphic.h"

#include "platform/object/TypeRegistration.h"

namespace eng {

ENG_TYPE(Graphic, Component) {
  b.field("color", &Graphic::color);
  b.field("raycastTarget", &Graphic::raycastTarget);
  b.field("coversWindow", &Graphic::coversWindow);
}

bool Graphic::hit(Vec2 local) const { return transform().localRect().contains(local); }

}  // namespace eng
