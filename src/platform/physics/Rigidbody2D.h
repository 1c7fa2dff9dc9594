#pragma once
#include "platform/object/Component.h"

namespace eng {

enum class BodyType { Dynamic, Kinematic, Static };

// Makes the colliders on its object and below it (down to the next body) one thing that reports
// trigger overlaps while it moves with its transform; nothing is simulated. A static body reports
// only against colliders on a dynamic or kinematic body.
class Rigidbody2D : public Component {
  ENG_COMPONENT(Rigidbody2D)
 public:
  BodyType bodyType = BodyType::Kinematic;

  bool moves() const { return bodyType != BodyType::Static; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroyRequested() override;
};

}  // namespace eng
