#pragma once
#include "platform/core/Math.h"

namespace eng {

// A collider's area in world units: a circle, or a box carried through an affine map (a
// parallelogram: centre plus the two half-edge vectors), with its axis-aligned bounds.
struct Shape2D {
  bool circle = false;
  Vec2 centre;
  Vec2 halfU, halfV;  // a box: centre +- halfU +- halfV are its corners
  float radius = 0;   // a circle
  Vec2 min, max;      // bounds

  // A box of the given size (local units) centred on a local point, mapped by m.
  static Shape2D makeBox(const Affine& m, Vec2 localCentre, Vec2 size);
  // A circle of the given radius (local units) centred on a local point; the radius grows with
  // the larger of the map's two axis scales.
  static Shape2D makeCircle(const Affine& m, Vec2 localCentre, float radius);

  bool contains(Vec2 p) const;
  // True when the two areas share a point (touching edges count).
  bool overlaps(const Shape2D& other) const;
};

}  // namespace eng
