/*
 * Fits the game's picture into a screen of whatever shape and converts between world units and
 * pixels. gameFrame chooses the rectangle, View::current joins it with the camera's placement, and
 * the mapping methods read just that snapshot, so a View has to be taken again once the screen or
 * camera changes. Rectangles count y down while screen points count y up, hence the subtractions
 * from height.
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

Rect gameFrame(int width, int height, float topStrip) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  if (w <= 0 || h <= 0) return {0, 0, std::max(w, 0.f), std::max(h, 0.f)};
  // The strip is as many canvas units high as it says at the frame's scale (720 units high).
  const float share = 1 + std::max(topStrip, 0.f) / 720;
  // A strip of 72 on a 1280 x 792 screen gives share 1.1 and leaves 720 for the frame, which then
  // starts at y 72.
  const float roomHigh = h / share;
  const float aspect = w / roomHigh;
  if (aspect < kNarrowestAspect) {
    const float fh = w / kNarrowestAspect;
    // Strip and frame are centred as one block: 600 x 800 without a strip gives a 600 x 450 frame
    // at y 175.
    const float top = (h - fh * share) / 2;
    return {0, top + fh * (share - 1), w, fh};
  }
  if (aspect > kWidestAspect) {
    const float fw = roomHigh * kWidestAspect;
    return {(w - fw) / 2, h - roomHigh, fw, roomHigh};
  }
  return {0, h - roomHigh, w, roomHigh};
}

Camera* Camera::main(const World& world) { return world.FindObjectOfType<Camera>(); }

View View::current(const World& world) {
  const App& app = world.engine().app();
  View v;
  v.width = app.screenWidth();
  v.height = app.screenHeight();
  v.frame = gameFrame(v.width, v.height, app.topStrip());
  // Scaled by the frame's final height, so the strip shrinks along with a frame that had to be
  // narrowed to its width.
  const float stripHigh = v.frame.h * app.topStrip() / 720;
  v.strip = {v.frame.x, v.frame.y - stripHigh, v.frame.w, stripHigh};
  if (Camera* c = Camera::main(world)) {
    v.cameraPosition = c->transform().position();
    v.halfHeight = c->orthographicSize;
    v.background = c->backgroundColor;
  }
  return v;
}

bool View::inFrame(Vec2 screen) const {
  const Vec2 p{screen.x, height - screen.y};
  return frame.contains(p) || (strip.h > 0 && strip.contains(p));
}

// The frame's centre is the camera's; with a banner strip above it, that is not the screen's.
Affine View::worldToPixels() const {
  // With halfHeight 5 and a frame 720 high, k is 72; the negative y scale turns the world's y up
  // into pixels' y down.
  const float k = pixelsPerUnit();
  const float cx = frame.x + frame.w * 0.5f, cy = frame.y + frame.h * 0.5f;
  Affine m{k, 0, 0, -k, cx - cameraPosition.x * k, cy + cameraPosition.y * k, 0};
  return m;
}

Vec3 View::ScreenToWorldPoint(Vec3 screen) const {
  const float k = pixelsPerUnit();
  const float cx = frame.x + frame.w * 0.5f, cyUp = height - (frame.y + frame.h * 0.5f);
  return {cameraPosition.x + (screen.x - cx) / k, cameraPosition.y + (screen.y - cyUp) / k,
          cameraPosition.z + screen.z};
}

Vec2 View::WorldToScreenPoint(Vec3 world) const {
  const float k = pixelsPerUnit();
  const float cx = frame.x + frame.w * 0.5f, cyUp = height - (frame.y + frame.h * 0.5f);
  return {(world.x - cameraPosition.x) * k + cx, (world.y - cameraPosition.y) * k + cyUp};
}

}  // namespace eng
