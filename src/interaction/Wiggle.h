#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/object/Behaviour.h"

// A slow random wobble of an object around its resting place (its local position at scene start).
// Each wobble goes out to a random target within `distance` and back, shaped by `curve`, in
// `speed` seconds. Starting ramps the wobble duration from 4 s down to the scene's `speed` by
// 0.1 s every 0.035 s; stopping ramps it back up to 4 s and then freezes the object where it is.
// Units: the parent's local units; times are seconds of scaled game time.
class Wiggle : public eng::Behaviour {
  ENG_COMPONENT(Wiggle)
 public:
  // Keys of the wobble's shape as (time, value) pairs, flattened: [t0, v0, t1, v1, ...], by time;
  // linear between keys, held before the first and after the last. Maps the wobble's normalised
  // time to a blend value: 0..0.5 of the value is the way out, 0.5..1 the way back.
  std::vector<float> curve{0, 0, 1, 1};
  eng::Vec3 distance;  // largest offset on each axis
  float speed = 1;     // seconds of one wobble (the cruising duration in the scene)
  bool canWiggle = false;

  void Start() override;
  void Update(float dt) override;

  void StartWiggle();
  void StopWiggle();

 private:
  float evaluateCurve(float x) const;
  void randomToPos();
  void AttainTargetSpeed();
  void ReleaseSpeed();

  eng::Vec3 startPos;
  eng::Vec3 toPos;
  float timeStart = 0;
  float targetSpeed = 0;
  float now_ = 0;  // seconds of scaled game time since creation
};
