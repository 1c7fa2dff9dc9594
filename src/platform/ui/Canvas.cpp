/*
 * Registers the canvas types and, on load, sizes and places a canvas so that it fills the camera's
 * view.
 */
#include "platform/ui/Canvas.h"

#include "platform/object/TypeRegistration.h"
#include "platform/render/Camera.h"

namespace eng {

ENG_TYPE(Canvas, Component) {
  b.field("planeDistance", &Canvas::planeDistance);
  b.field("referenceResolution", &Canvas::referenceResolution);
  b.field("sortingOrder", &Canvas::sortingOrder);
}

ENG_TYPE(CanvasGroup, Component) {
  b.field("alpha", &CanvasGroup::alpha);
  b.field("interactable", &CanvasGroup::interactable);
  b.field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void Canvas::OnLoaded() {
  // Comes first, since fit sets anchors, pivot and size on the rectangle.
  transform().makeRect();
  fit(View::current(world()));
}

void Canvas::fit(const View& view) {
  Transform& t = transform();
  const float unitsHigh = referenceResolution.y;
  // Only the reference height counts; the width follows the view: half height 5 and reference 1000
  // give 0.01, and aspect 1.5 makes it 1500 units wide.
  const float scale = 2 * view.halfHeight / unitsHigh;  // world units per canvas unit
  t.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  t.setPivot({0.5f, 0.5f});
  t.setSizeDelta({unitsHigh * view.aspect(), unitsHigh});
  t.setLocalScale({scale, scale, 1});
  t.setLocalEulerAngles({});
  t.setLocalPosition(view.cameraPosition + Vec3{0, 0, planeDistance});
}

}  // namespace eng
