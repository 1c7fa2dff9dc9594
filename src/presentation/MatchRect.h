#pragma once
#include "platform/object/Behaviour.h"
#include "platform/object/Value.h"

// Keeps this object's rectangle on `target`'s: anchors, pivot, anchored position and size are
// copied as they stand when it is enabled and every frame after, so a cover stays the size of a
// bar that is resized as it fills. The two parents must span the same rectangle. Canvas units.
class MatchRect : public eng::Behaviour {
  ENG_COMPONENT(MatchRect)
 public:
  eng::Ref<eng::GameObject> target;

  void OnEnable() override;
  void Update(float dt) override;

 private:
  void match();
};
