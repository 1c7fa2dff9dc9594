#include "platform/physics/Shape2D.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 perp(Vec2 v) { return {-v.y, v.x}; }

// Squared distance from p to the segment a-b.
float segmentDistance2(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float len2 = dot(ab, ab);
  const float t = len2 > 0 ? std::clamp(dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
  const Vec2 d = p - (a + ab * t);
  return dot(d, d);
}

void corners(const Shape2D& s, Vec2 out[4]) {
  out[0] = s.centre - s.halfU - s.halfV;
  out[1] = s.centre + s.halfU - s.halfV;
  out[2] = s.centre + s.halfU + s.halfV;
  out[3] = s.centre - s.halfU + s.halfV;
}

// Half-width of a box's shadow on an axis, around the shadow of its centre.
float extentOn(const Shape2D& s, Vec2 axis) { return std::fabs(dot(s.halfU, axis)) + std::fabs(dot(s.halfV, axis)); }

// Separating axes of two parallelograms: the normals of their edges (bounds were checked first,
// which also settles boxes that have collapsed to a point).
bool boxesOverlap(const Shape2D& a, const Shape2D& b) {
  const Vec2 axes[4] = {perp(a.halfU), perp(a.halfV), perp(b.halfU), perp(b.halfV)};
  const Vec2 d = b.centre - a.centre;
  for (Vec2 axis : axes) {
    if (axis.x == 0 && axis.y == 0) continue;
    if (std::fabs(dot(d, axis)) > extentOn(a, axis) + extentOn(b, axis)) return false;
  }
  return true;
}

bool circleBoxOverlap(const Shape2D& c, const Shape2D& box) {
  if (box.contains(c.centre)) return true;
  Vec2 k[4];
  corners(box, k);
  const float r2 = c.radius * c.radius;
  for (int i = 0; i < 4; ++i)
    if (segmentDistance2(c.centre, k[i], k[(i + 1) % 4]) <= r2) return true;
  return false;
}

}  // namespace

Shape2D Shape2D::makeBox(const Affine& m, Vec2 localCentre, Vec2 size) {
  Shape2D s;
  s.centre = m.apply(localCentre);
  s.halfU = m.applyVector({std::fabs(size.x) * 0.5f, 0});
  s.halfV = m.applyVector({0, std::fabs(size.y) * 0.5f});
  const Vec2 ext{std::fabs(s.halfU.x) + std::fabs(s.halfV.x), std::fabs(s.halfU.y) + std::fabs(s.halfV.y)};
  s.min = s.centre - ext;
  s.max = s.centre + ext;
  return s;
}

Shape2D Shape2D::makeCircle(const Affine& m, Vec2 localCentre, float radius) {
  Shape2D s;
  s.circle = true;
  s.centre = m.apply(localCentre);
  const float scale = std::max(Vec2{m.a, m.b}.length(), Vec2{m.c, m.d}.length());
  s.radius = std::fabs(radius) * scale;
  s.min = s.centre - Vec2{s.radius, s.radius};
  s.max = s.centre + Vec2{s.radius, s.radius};
  return s;
}

bool Shape2D::contains(Vec2 p) const {
  if (p.x < min.x || p.x > max.x || p.y < min.y || p.y > max.y) return false;
  const Vec2 d = p - centre;
  if (circle) return dot(d, d) <= radius * radius;
  // Solve d = s*halfU + t*halfV; inside when both lie in -1..1. A flat box holds no point.
  const float det = cross(halfU, halfV);
  if (det == 0) return false;
  const float s = cross(d, halfV) / det, t = cross(halfU, d) / det;
  return std::fabs(s) <= 1 && std::fabs(t) <= 1;
}

bool Shape2D::overlaps(const Shape2D& o) const {
  if (max.x < o.min.x || o.max.x < min.x || max.y < o.min.y || o.max.y < min.y) return false;
  if (circle && o.circle) {
    const Vec2 d = o.centre - centre;
    const float r = radius + o.radius;
    return dot(d, d) <= r * r;
  }
  if (circle) return circleBoxOverlap(*this, o);
  if (o.circle) return circleBoxOverlap(o, *this);
  return boxesOverlap(*this, o);
}

}  // namespace eng
