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

// The view of one frame: camera placement and screen size, with the mappings between them.
struct View {
  Vec3 cameraPosition{0, 0, -10};
  float halfHeight = 5;
  int width = 1280, height = 720;

  // The world's camera (else a default at (0, 0, -10)) on its engine's screen.
  static View current(const World& world);
  float aspect() const { return height > 0 ? static_cast<float>(width) / height : 1.f; }
  // World to screen pixels, y down (drawing).
  Affine worldToPixels() const;
  // Screen point (pixels, y up from the bottom) to the world, on the plane `depth` ahead of the camera.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec2 WorldToScreenPoint(Vec3 world) const;  // pixels, y up
};

}  // namespace eng
