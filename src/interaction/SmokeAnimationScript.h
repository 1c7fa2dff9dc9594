#pragma once
#include "platform/core/Math.h"
#include "platform/object/Behaviour.h"

// A smoke puff that rises from `yPosFrom` to `yPosTo` (local y) and grows from `scaleFrom` to
// `scaleTo` over 3.5 s while its picture fades in over 1.5 s and out over 1.8 s; it comes back
// 5 s plus a random whole number of seconds in [delayMin, delayMax) after each start. Times are
// seconds of scaled game time; positions are the parent's local units.
class SmokeAnimationScript : public eng::Behaviour {
  ENG_COMPONENT(SmokeAnimationScript)
 public:
  float yPosFrom = -1;  // -1: the object's local y at scene start
  float yPosTo = 0;
  eng::Vec3 scaleFrom{0.4f, 0.4f, 0.4f};
  eng::Vec3 scaleTo{1, 1, 1};
  float startDelay = 0;
  int delayMin = 0;  // inclusive
  int delayMax = 0;  // exclusive

  void Start() override;

 private:
  // One puff; schedules the next as the delayed call "SmokeAnimation".
  void SmokeAnimation();
};
