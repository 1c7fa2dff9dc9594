#pragma once
#include "platform/core/Math.h"
#include "platform/object/Object.h"

namespace eng {

class GameObject;

// What a pointer handler is told: where the pointer is (screen pixels, y up) and what it pressed.
struct PointerEvent {
  int pointerId = 0;
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;
  Ref<GameObject> pointerPress;  // the object that took the press
  Ref<GameObject> pointerDrag;   // the object that takes drag events
  Ref<GameObject> hovered;       // topmost picture under the pointer now
  bool eligibleForClick = false;
  bool dragging = false;
  bool byKey = false;  // the press came from the highlight's choose key
};

}  // namespace eng
