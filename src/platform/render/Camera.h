#pragma once
#include "platform/core/Math.h"
#include "platform/object/Component.h"

namespace eng {

class World;

// Orthographic camera: half the view's height in world units, looking along +z.
class Camera : public Component {
  ENG_COMPONENT(Camera)
 public:
  float orthographicSize = 5;
  Color backgroundColor{0.53f, 0.80f, 0.92f, 1};

  // The camera that draws the world's scene: its first active one; null for none.
  static Camera* main(const World& world);
};

// The shapes of screen the scenes are laid out for, width over height. A screen between them shows
// the camera's view at its full height; a narrower or wider one shows the nearest of the two,
// whole, with bars on the sides it has left over.
constexpr float kNarrowestAspect = 4.f / 3;
constexpr float kWidestAspect = 21.f / 9;

// The part of a screen of width x height pixels that the game draws in (pixels, y down): all of it,
// or the centred box of the nearest allowed shape. With a top strip (canvas units, App::topStrip)
// the frame and the strip above it share that room, the frame keeping its shape rules.
Rect gameFrame(int width, int height, float topStrip = 0);

// The view of one frame: camera placement and screen size, with the mappings between them.
struct View {
  Vec3 cameraPosition{0, 0, -10};
  float halfHeight = 5;
  int width = 1280, height = 720;  // the whole screen, pixels
  Rect frame{0, 0, 1280, 720};     // where the camera's view lands, pixels, y down (gameFrame)
  Rect strip{0, 0, 0, 0};          // the banner's strip right above the frame, pixels, y down; 0 high for none
  Color background{0, 0, 0, 1};    // the camera's clear colour

  // The world's camera (else a default at (0, 0, -10)) on its engine's screen.
  static View current(const World& world);
  // The camera's view's shape, width over height.
  float aspect() const { return frame.h > 0 ? frame.w / frame.h : 1.f; }
  float pixelsPerUnit() const { return frame.h / (2 * halfHeight); }
  // Whether a screen point (pixels, y up from the bottom) lies on the game or its banner strip
  // rather than on a bar.
  bool inFrame(Vec2 screen) const;
  // World to screen pixels, y down (drawing).
  Affine worldToPixels() const;
  // Screen point (pixels, y up from the bottom) to the world, on the plane `depth` ahead of the camera.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec2 WorldToScreenPoint(Vec3 world) const;  // pixels, y up
};

}  // namespace eng
