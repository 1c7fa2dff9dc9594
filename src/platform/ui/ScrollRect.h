#pragma once
#include "platform/core/Math.h"
#include "platform/object/Component.h"

namespace eng {

class GameObject;

// Lets the pointer drag a content rectangle inside a viewport rectangle. Content larger than the
// viewport along an allowed axis scrolls and is kept inside (springing back, or clamped); content
// that fits stays put. After release the content glides on and slows down (inertia). It moves on
// real time, so panels shown while the game's time is stopped still glide and spring back.
// Positions and velocities are in the units of the content's parent (canvas units).
class ScrollRect : public Component {
  ENG_COMPONENT(ScrollRect)
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<GameObject> content;  // a rectangle, usually a child of the viewport
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds an overshoot takes to spring back (roughly)
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the glide speed left after one second
  Ref<GameObject> viewport;         // the visible rectangle; this object when unset

  Vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  void OnLoaded() override;
  void OnDisable() override;
  void Update(float) override;

  unsigned pointerHandlers() const override { return kPointerDown | kPointerDrag | kPointerUp; }
  void OnPointerDown(PointerEvent& ev) override;
  void OnDrag(PointerEvent& ev) override;
  void OnPointerUp(PointerEvent& ev) override;

 private:
  struct Bounds {
    Vec2 min, max;
  };
  // The rectangle `r` mapped by `m`, as an axis-aligned box.
  static Bounds boundsOf(const Affine& m, Rect r);
  Transform* contentRect() const;
  Transform* viewRect() const;
  Bounds viewBounds() const;
  Bounds contentBounds(Vec2 shift) const;
  bool scrolls(bool yAxis, const Bounds& view, const Bounds& content) const;
  // What to add to the content's position, after moving it by `shift`, to bring it inside.
  Vec2 offsetInside(Vec2 shift) const;
  Vec2 screenToParent(Vec2 screenDelta) const;

  bool dragging_ = false;
  int dragPointer_ = 0;
  Vec2 pointerStart_;  // screen pixels, y up
  Vec2 contentStart_;  // anchored position when the drag began
  Vec2 lastPosition_;  // anchored position at the end of the previous frame
  Vec2 velocity_;
};

}  // namespace eng
