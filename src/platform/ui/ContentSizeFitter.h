#pragma once
#include "platform/core/Math.h"
#include "platform/object/Component.h"

namespace eng {

// Sizes its rectangle to the preferred size of the layout group on the same object, on the axes
// that ask for it; the rectangle grows and shrinks about its pivot. The group drives it.
class ContentSizeFitter : public Component {
  ENG_COMPONENT(ContentSizeFitter)
 public:
  enum class FitMode { Unconstrained, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  // Applies a preferred size (canvas units) on the fitted axes.
  void fit(Vec2 preferred);
};

}  // namespace eng
