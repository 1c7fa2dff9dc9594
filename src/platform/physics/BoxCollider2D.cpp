/*
 * Gives the box's area in world units, worked out from the transform on each call.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/object/TypeRegistration.h"

namespace eng {

ENG_TYPE(BoxCollider2D, Collider2D) { b.field("size", &BoxCollider2D::size); }

Shape2D BoxCollider2D::worldShape() const {
  const Transform& t = transform();
  Vec2 centre = offset, extent = size;
  // Both sides must be 0 for the rectangle to be used.
  if (extent.x == 0 && extent.y == 0 && t.isRect()) {
    const Rect r = t.localRect();
    extent = {r.w, r.h};
    centre = centre + Vec2{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
  }
  return Shape2D::makeBox(t.localToWorld(), centre, extent);
}

}  // namespace eng
