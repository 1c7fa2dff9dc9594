/*
 * Fits a canvas root to the camera's view, on loading and whenever fit is called, by scaling its
 * rectangle so that the reference height fills the view's height.
 */
#include "platform/ui/Canvas.h"

#include "platform/object/TypeRegistration.h"
#include "platform/render/Camera.h"

namespace eng {

ENG_TYPE(Canvas, Component) {
  b.field("planeDistance", &Canvas::planeDistance);
  b.field("referenceResolution", &Canvas::referenceResolution);
  b.field("sortingOrder", &Canvas::sortingOrder);
  b.field("bannerStrip", &Canvas::bannerStrip);
}

ENG_TYPE(CanvasGroup, Component) {
  b.field("alpha", &CanvasGroup::alpha);
  b.field("interactable", &CanvasGroup::interactable);
  b.field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void Canvas::OnLoaded() {
  transform().makeRect();
  fit(View::current(world()));
}

void Canvas::fit(const View& view) {
  Transform& t = transform();
  const float unitsHigh = referenceResolution.y;
  // A half height of 5 with 720 units gives 10 / 720, about 0.0139.
  const float scale = 2 * view.halfHeight / unitsHigh;  // world units per canvas unit
  t.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  t.setPivot({0.5f, 0.5f});
  t.setLocalScale({scale, scale, 1});
  t.setLocalEulerAngles({});
  if (bannerStrip) {
    // The strip's share of the frame in canvas units: 90 against 900 gives 72 of 720.
    const float stripHigh = view.frame.h > 0 ? unitsHigh * view.strip.h / view.frame.h : 0;
    t.setSizeDelta({unitsHigh * view.aspect(), stripHigh});
    // Half the view plus half the strip rests the strip's bottom edge on the view's top edge.
    t.setLocalPosition(view.cameraPosition + Vec3{0, view.halfHeight + stripHigh * scale / 2, planeDistance});
    return;
  }
  t.setSizeDelta({unitsHigh * view.aspect(), unitsHigh});
  t.setLocalPosition(view.cameraPosition + Vec3{0, 0, planeDistance});
}

}  // namespace eng
