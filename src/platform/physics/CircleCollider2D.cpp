/*
 * Gives the circle's area in world units, worked out from the transform on each call.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/object/TypeRegistration.h"

namespace eng {

ENG_TYPE(CircleCollider2D, Collider2D) { b.field("radius", &CircleCollider2D::radius); }

Shape2D CircleCollider2D::worldShape() const {
  const Transform& t = transform();
  Vec2 centre = offset;
  float r = radius;
  if (r == 0 && t.isRect()) {
    const Rect rect = t.localRect();
    // A 200 by 80 rectangle gives 40; fabs keeps a negative side from winning the min.
    r = std::min(std::fabs(rect.w), std::fabs(rect.h)) * 0.5f;
    centre = centre + Vec2{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
  }
  return Shape2D::makeCircle(t.localToWorld(), centre, r);
}

}  // namespace eng
