#pragma once
#include "platform/object/Component.h"

namespace eng {

// Clips the drawing of its object's subtree to its rectangle, taken as the axis-aligned box that
// the rectangle covers on screen; the pointer cannot reach masked-off parts either. Nested masks
// clip to the overlap of their boxes.
class RectMask : public Component {
  ENG_COMPONENT(RectMask)
 public:
  DrawRole drawRole() const override { return DrawRole::Mask; }
};

}  // namespace eng
