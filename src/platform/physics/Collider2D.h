#pragma once
#include <cstdint>

#include "platform/core/Math.h"
#include "platform/object/Component.h"
#include "platform/physics/Shape2D.h"

namespace eng {

class Rigidbody2D;

// A trigger area in its object's transform. Overlaps are reported by Physics2D when one of the two
// colliders is attached to a body that moves (see Rigidbody2D).
class Collider2D : public Component {
  ENG_COMPONENT(Collider2D)
 public:
  Collider2D();

  bool isTrigger = true;
  Vec2 offset;  // centre shift, local units

  // The area now, in world units.
  virtual Shape2D worldShape() const = 0;
  // The nearest live body on this object or an ancestor; null for a static collider.
  Rigidbody2D* attachedRigidbody() const;
  bool OverlapPoint(Vec2 world) const { return worldShape().contains(world); }
  // Creation order among colliders; pairs are reported in this order.
  std::uint64_t serial() const { return serial_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroyRequested() override;

 private:
  friend class Physics2D;
  std::uint64_t serial_ = 0;
};

}  // namespace eng
