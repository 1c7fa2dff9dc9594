#pragma once
#include "platform/physics/Collider2D.h"

namespace eng {

// A round trigger area. Radius is in local units; 0 on a UI object means half the smaller side of
// its rectangle, centred on the rectangle. Under a non-uniform scale the radius follows the larger.
class CircleCollider2D : public Collider2D {
  ENG_COMPONENT(CircleCollider2D)
 public:
  float radius = 0;

  Shape2D worldShape() const override;
};

}  // namespace eng
