/*
 * Small value types for vectors, colours, rectangles and 2D affine maps, with the arithmetic
 * between them. Angles are in degrees at the interface and radians inside. An Affine is built with
 * trs, combined with *, and read back with rotationDegrees and scale.
 */
#pragma once
#include <cmath>

namespace eng {

constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180.f;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  // Multiplies component by component; this is not a dot product.
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
};

// Colour channels in 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
};

// Axis-aligned rectangle: min corner and size.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  // All four edges count as inside, so two touching rectangles both contain a point on their
  // shared edge.
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

// t is not clamped: lerp(0, 10, 1.5) gives 15.
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

// 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty. Z is carried as a plain offset.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;

  // Scales first, then rotates, then moves. With t (5, 0, 0), 90 degrees and scale (2, 1), the
  // point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
  static Affine trs(Vec3 t, float degrees, Vec2 s) {
    const float r = degrees * kDegToRad, cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y, t.z};
  }
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec3 apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
  Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // The result applies o first and then this map, so the order of the operands matters.
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b,        b * o.a + d * o.b,        a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty, o.tz + tz};
  }
  Affine inverse() const {
    const float det = a * d - b * c;
    // A map with zero determinant has no inverse; the factor 0 sends every x and y to 0 instead of
    // dividing by zero.
    const float id = det != 0 ? 1.f / det : 0.f;
    Affine r{d * id, -b * id, -c * id, a * id, 0, 0, -tz};
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
  }
  float rotationDegrees() const { return std::atan2(b, a) / kDegToRad; }
  // The x scale is never negative, so a mirror shows up in y: trs with 0 degrees and scale (-1, 1)
  // reads back as (1, -1) with a half turn, which is the same map.
  Vec2 scale() const {
    const float det = a * d - b * c;
    const float sx = std::sqrt(a * a + b * b);
    return {sx, sx != 0 ? det / sx : 0.f};
  }
};

}  // namespace eng
