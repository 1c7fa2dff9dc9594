#pragma once

namespace eng {

// Trigger areas and kinematic bodies; reports overlaps that begin, continue and end.
class Physics2D {
 public:
  void update() {}
  void clear() {}
};

}  // namespace eng
