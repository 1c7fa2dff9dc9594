#include "platform/render/Camera.h"

#include "platform/Engine.h"
#include "platform/object/TypeRegistration.h"
#include "platform/object/World.h"
#include "platform/services/App.h"

namespace eng {

ENG_TYPE(Camera, Component) {
  b.field("orthographicSize", &Camera::orthographicSize);
  b.field("backgroundColor", &Camera::backgroundColor);
}

Camera* Camera::main(const World& world) { return world.FindObjectOfType<Camera>(); }

View View::current(const World& world) {
  const App& app = world.engine().app();
  View v;
  v.width = app.screenWidth();
  v.height = app.screenHeight();
  if (Camera* c = Camera::main(world)) {
    v.cameraPosition = c->transform().position();
    v.halfHeight = c->orthographicSize;
  }
  return v;
}

Affine View::worldToPixels() const {
  const float k = height / (2 * halfHeight);  // pixels per world unit
  Affine m{k, 0, 0, -k, width * 0.5f - cameraPosition.x * k, height * 0.5f + cameraPosition.y * k, 0};
  return m;
}

Vec3 View::ScreenToWorldPoint(Vec3 screen) const {
  const float k = height / (2 * halfHeight);
  return {cameraPosition.x + (screen.x - width * 0.5f) / k, cameraPosition.y + (screen.y - height * 0.5f) / k,
          cameraPosition.z + screen.z};
}

Vec2 View::WorldToScreenPoint(Vec3 world) const {
  const float k = height / (2 * halfHeight);
  return {(world.x - cameraPosition.x) * k + width * 0.5f, (world.y - cameraPosition.y) * k + height * 0.5f};
}

}  // namespace eng
