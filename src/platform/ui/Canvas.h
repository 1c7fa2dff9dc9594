#pragma once
#include "platform/core/Math.h"
#include "platform/object/Component.h"

namespace eng {

struct View;

// Root of a UI tree: spans the camera's view at planeDistance and scales to a reference size,
// matching height (720 canvas units high on every screen). A banner strip's canvas spans instead
// the strip kept above the view (App::topStrip), at the same scale.
class Canvas : public Component {
  ENG_COMPONENT(Canvas)
 public:
  float planeDistance = 100;
  Vec2 referenceResolution{1280, 720};
  int sortingOrder = 0;
  bool bannerStrip = false;

  void OnLoaded() override;
  // Places and sizes the canvas for this view.
  void fit(const View& view);
};

// Multiplies the alpha of everything below it; can make its subtree ignore the pointer.
class CanvasGroup : public Component {
  ENG_COMPONENT(CanvasGroup)
 public:
  DrawRole drawRole() const override { return DrawRole::Group; }
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace eng
