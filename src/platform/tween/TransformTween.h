#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/object/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Playable.h"

namespace eng {

// A tween authored on a scene object: between a from-state and a to-state of its position,
// scale, z rotation and Graphic alpha, each part switched on by its animate flag. Positions are
// local; on a UI rectangle they are the anchored position (x, y). Rotation is degrees about z,
// durations and delays seconds. Used for attention pulses such as scale 1 -> 1.15 ping-pong.
class TransformTween : public Component {
  ENG_COMPONENT(TransformTween)
 public:
  // Once plays one leg; Restart plays `loops` times; PingPong goes there and back `loops` times.
  // loops = -1 repeats for ever.
  enum class Loop { Once, Restart, PingPong };

  bool animatePosition = false;
  Vec3 fromPosition, toPosition;
  bool animateScale = false;
  Vec3 fromScale{1, 1, 1}, toScale{1, 1, 1};
  bool animateRotation = false;
  float fromRotation = 0, toRotation = 0;
  bool animateAlpha = false;  // on the object's Graphic; nothing without one
  float fromAlpha = 1, toAlpha = 1;
  float duration = 1;
  float delay = 0;
  Ease ease = Ease::Linear;
  Loop loopType = Loop::Once;
  int loops = 1;
  bool playOnEnable = false;

  // Puts the object in the from-state at once and plays from the beginning (after the delay).
  void PlayFromStart();
  // Stops where it is.
  void Stop();
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<TweenHandle> running_;
};

}  // namespace eng
