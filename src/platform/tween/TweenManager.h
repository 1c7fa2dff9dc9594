#pragma once

namespace eng {

// Owns every running tween, sequence and delayed call; advanced on scaled time.
class TweenManager {
 public:
  void update(float dt) {}
  void clear() {}
};

}  // namespace eng
