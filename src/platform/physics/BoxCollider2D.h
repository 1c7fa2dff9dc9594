#pragma once
#include "platform/physics/Collider2D.h"

namespace eng {

// A rectangular trigger area. Size is in local units; (0, 0) on a UI object means its rectangle
// as drawn (size and centre, pivot included).
class BoxCollider2D : public Collider2D {
  ENG_COMPONENT(BoxCollider2D)
 public:
  Vec2 size;

  Shape2D worldShape() const override;
};

}  // namespace eng
