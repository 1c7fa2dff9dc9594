/*
 * Moves a content rectangle by dragging, gliding and springing back. OnDrag places the content
 * directly, while Update measures its speed; once the pointer is up, Update uses that speed for
 * the glide or the spring. View and content are compared as boxes in the space of the content's
 * parent, so the offsets found can be added straight to the anchored position. The box helpers use
 * contentRect() unchecked, so their callers first make sure it is not null.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/input/PointerEvent.h"
#include "platform/object/TypeRegistration.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

namespace eng {

ENG_TYPE(ScrollRect, Component) {
  b.field("content", &ScrollRect::content);
  b.field("horizontal", &ScrollRect::horizontal);
  b.field("vertical", &ScrollRect::vertical);
  b.field("movementType", &ScrollRect::movementType, {"Unrestricted", "Elastic", "Clamped"});
  b.field("elasticity", &ScrollRect::elasticity);
  b.field("inertia", &ScrollRect::inertia);
  b.field("decelerationRate", &ScrollRect::decelerationRate);
  b.field("viewport", &ScrollRect::viewport);
}

namespace {
float get(Vec2 v, bool y) { return y ? v.y : v.x; }
float& ref(Vec2& v, bool y) { return y ? v.y : v.x; }

// How far content pulled `over` past its edge shows: ever less of each further unit of pull.
float rubber(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  // The result stays below viewSize however far the pull goes: 100 past the edge of a 400 view
  // shows as about 48.
  return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.f : 1.f);
}

// Critically damped approach to `target` in about `smoothTime` seconds, never overshooting.
float springTo(float current, float target, float& speed, float smoothTime, float dt) {
  const float omega = 2 / std::max(0.0001f, smoothTime), x = omega * dt;
  // A cheap approximation of exp(-x) that stays between 0 and 1 for long frames too, so the spring
  // cannot blow up.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  const float out = target + (change + temp) * decay;
  // Both comparisons agree only when the step has reached or crossed the target; it then stops
  // there instead of swinging back.
  if ((target > current) == (out > target)) {
    speed = 0;
    return target;
  }
  return out;
}
}  // namespace

void ScrollRect::OnLoaded() {
  if (!viewport) viewport = &gameObject();
}

void ScrollRect::OnDisable() {
  // A drag left marked as running would hold Update in its dragging branch after the component is
  // enabled again.
  dragging_ = false;
  velocity_ = {};
}

Transform* ScrollRect::contentRect() const {
  Transform* c = content ? &content->transform() : nullptr;
  // Without a parent there is no common space to compare the boxes in, so such content counts as
  // missing.
  return c && c->isRect() && c->parent() ? c : nullptr;
}

Transform* ScrollRect::viewRect() const { return viewport ? &viewport->transform() : &transform(); }

ScrollRect::Bounds ScrollRect::boundsOf(const Affine& m, Rect r) {
  Bounds b{m.apply(Vec2{r.x, r.y}), m.apply(Vec2{r.x, r.y})};
  for (Vec2 corner : {Vec2{r.x + r.w, r.y}, Vec2{r.x, r.y + r.h}, Vec2{r.x + r.w, r.y + r.h}}) {
    const Vec2 p = m.apply(corner);
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  return b;
}

ScrollRect::Bounds ScrollRect::viewBounds() const {
  Transform* v = viewRect();
  // Goes from the viewport to world space and back into the content's parent, since the viewport
  // need not be that parent.
  return boundsOf(contentRect()->parent()->localToWorld().inverse() * v->localToWorld(), v->localRect());
}

ScrollRect::Bounds ScrollRect::contentBounds(Vec2 shift) const {
  Transform* c = contentRect();
  const Bounds b = boundsOf(c->localMatrix(), c->localRect());
  return {b.min + shift, b.max + shift};
}

bool ScrollRect::scrolls(bool y, const Bounds& view, const Bounds& c) const {
  if (!(y ? vertical : horizontal)) return false;
  if (movementType == MovementType::Unrestricted) return true;
  // The small margin keeps content of the viewport's own size from scrolling through rounding.
  // Unrestricted movement skips this test and scrolls content that fits as well.
  return get(c.max - c.min, y) > get(view.max - view.min, y) + 0.001f;
}

Vec2 ScrollRect::offsetInside(Vec2 shift) const {
  Vec2 off;
  if (movementType == MovementType::Unrestricted) return off;
  const Bounds view = viewBounds(), c = contentBounds(shift);
  for (bool y : {false, true}) {
    if (!scrolls(y, view, c)) continue;
    // A scrolling axis has content larger than the view, so it can leave a gap at one end only.
    // Content from 20 to 620 in a view from 0 to 400 gives -20.
    if (get(c.min, y) > get(view.min, y)) ref(off, y) = get(view.min, y) - get(c.min, y);
    else if (get(c.max, y) < get(view.max, y)) ref(off, y) = get(view.max, y) - get(c.max, y);
  }
  return off;
}

Vec2 ScrollRect::screenToParent(Vec2 screenDelta) const {
  const Affine toPixels = View::current(world()).worldToPixels() * contentRect()->parent()->localToWorld();
  return toPixels.inverse().applyVector({screenDelta.x, -screenDelta.y});  // pixels run y down
}

void ScrollRect::OnPointerDown(PointerEvent&) { StopMovement(); }

void ScrollRect::OnDrag(PointerEvent& ev) {
  Transform* c = contentRect();
  if (!c) return;
  if (!dragging_) {
    // The content follows the finger from where it went down, so the drag threshold is not lost.
    dragging_ = true;
    // The first pointer to drag owns the drag until it is released; moves of a second finger are
    // ignored.
    dragPointer_ = ev.pointerId;
    pointerStart_ = ev.pressPosition;
    contentStart_ = c->anchoredPosition();
    velocity_ = {};
  }
  if (ev.pointerId != dragPointer_) return;
  const Bounds view = viewBounds(), now = contentBounds({});
  // Measured from the press each time, not added up event by event, so the rubber effect of one
  // event does not feed into the next.
  const Vec2 move = screenToParent(ev.position - pointerStart_);
  const Vec2 current = c->anchoredPosition();
  Vec2 pos = current;
  for (bool y : {false, true})
    if (scrolls(y, view, now)) ref(pos, y) = get(contentStart_ + move, y);
  // contentBounds() starts from where the content is now, so the shift passed on is the difference
  // to the wanted position.
  const Vec2 off = offsetInside(pos - current);
  if (movementType != MovementType::Unrestricted) pos = pos + off;
  if (movementType == MovementType::Elastic) {
    // The position is already back at the edge here. off points inward, so subtracting its
    // softened length lets the content show past the edge on the side it was pulled to.
    pos.x -= rubber(off.x, view.max.x - view.min.x);
    pos.y -= rubber(off.y, view.max.y - view.min.y);
  }
  c->setAnchoredPosition(pos);
}

void ScrollRect::OnPointerUp(PointerEvent& ev) {
  // velocity_ is kept, as the glide starts from it.
  if (dragging_ && ev.pointerId == dragPointer_) dragging_ = false;
}

void ScrollRect::Update(float) {
  const float dt = time().unscaledDeltaTime();
  Transform* c = contentRect();
  if (!c || dt <= 0) return;
  const Vec2 now = c->anchoredPosition();
  if (dragging_) {
    // Smoothed, so that one uneven frame at the release does not set the glide.
    const Vec2 frameVelocity = (now - lastPosition_) * (1 / dt);
    velocity_ = velocity_ + (frameVelocity - velocity_) * std::min(1.f, dt * 10);
    lastPosition_ = now;
    return;
  }
  const Bounds view = viewBounds(), bounds = contentBounds({});
  const Vec2 off = offsetInside({});
  Vec2 pos = now;
  for (bool y : {false, true}) {
    float& v = ref(velocity_, y);
    float& p = ref(pos, y);
    const float o = get(off, y);
    if (!scrolls(y, view, bounds)) {
      v = 0;
    } else if (movementType == MovementType::Elastic && o != 0) {
      // The last hundredth of a unit is closed in one step, as the spring's steps only get
      // smaller.
      if (std::fabs(o) < 0.01f) {
        p += o;
        v = 0;
      } else {
        p = springTo(p, p + o, v, elasticity, dt);
      }
    } else if (inertia) {
      // Raising the rate to dt makes the slowdown independent of the frame rate: at 0.135, a speed
      // of 1000 is 135 after one second, however many frames that took.
      v *= std::pow(decelerationRate, dt);
      // The decay alone would never reach zero, so below one unit per second the glide ends.
      if (std::fabs(v) < 1) v = 0;
      p += v * dt;
    } else {
      v = 0;
    }
  }
  if (movementType == MovementType::Clamped) {
    // Checked after the glide has moved pos, so the content never shows past the edge; only the
    // axis that hit an edge loses its speed.
    const Vec2 clamp = offsetInside(pos - now);
    if (clamp.x != 0) velocity_.x = 0;
    if (clamp.y != 0) velocity_.y = 0;
    pos = pos + clamp;
  }
  if (!(pos == now)) c->setAnchoredPosition(pos);
  // Kept up to date while idle too, so the first frame of a drag measures only its own movement.
  lastPosition_ = pos;
}

}  // namespace eng
