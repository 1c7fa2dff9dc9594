/*
 * Decides which part of the screen the game draws in and maps between world units and pixels.
 * View::current copies the screen size and camera settings once, and the mappings work from that
 * copy, so they don't follow a camera that moves afterwards.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/object/TypeRegistration.h"
#include "platform/object/World.h"
#include "platform/services/App.h"

namespace eng {

ENG_TYPE(Camera, Component) {
  b.field("orthographicSize", &Camera::orthographicSize);
  b.field("backgroundColor", &Camera::backgroundColor);
}

Rect gameFrame(int width, int height) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  // Leaves before h divides; negative sides become 0.
  if (w <= 0 || h <= 0) return {0, 0, std::max(w, 0.f), std::max(h, 0.f)};
  const float aspect = w / h;
  if (aspect < kNarrowestAspect) {
    // A 600 by 800 screen gets a frame 450 high, with bars of 175 above and below.
    const float fh = w / kNarrowestAspect;
    return {0, (h - fh) / 2, w, fh};
  }
  if (aspect > kWidestAspect) {
    const float fw = h * kWidestAspect;
    return {(w - fw) / 2, 0, fw, h};
  }
  return {0, 0, w, h};
}

Camera* Camera::main(const World& world) { return world.FindObjectOfType<Camera>(); }

View View::current(const World& world) {
  const App& app = world.engine().app();
  View v;
  v.width = app.screenWidth();
  v.height = app.screenHeight();
  v.frame = gameFrame(v.width, v.height);
  if (Camera* c = Camera::main(world)) {
    v.cameraPosition = c->transform().position();
    v.halfHeight = c->orthographicSize;
    v.background = c->backgroundColor;
  }
  return v;
}

// The point counts y from the bottom and the frame from the top, hence the flip.
bool View::inFrame(Vec2 screen) const { return frame.contains({screen.x, height - screen.y}); }

// The frame's centre is the camera's; the frame is centred on the screen, so its centre is the
// screen's in both y directions.
Affine View::worldToPixels() const {
  const float k = pixelsPerUnit();
  // With 720 pixels for a half height of 5, k is 72, and a point 1 unit above the camera lands at
  // y 288, above the middle at 360.
  Affine m{k, 0, 0, -k, width * 0.5f - cameraPosition.x * k, height * 0.5f + cameraPosition.y * k, 0};
  return m;
}

Vec3 View::ScreenToWorldPoint(Vec3 screen) const {
  const float k = pixelsPerUnit();
  // Divides by k, so the frame needs a height above 0.
  return {cameraPosition.x + (screen.x - width * 0.5f) / k, cameraPosition.y + (screen.y - height * 0.5f) / k,
          cameraPosition.z + screen.z};
}

Vec2 View::WorldToScreenPoint(Vec3 world) const {
  const float k = pixelsPerUnit();
  return {(world.x - cameraPosition.x) * k + width * 0.5f, (world.y - cameraPosition.y) * k + height * 0.5f};
}

}  // namespace eng
