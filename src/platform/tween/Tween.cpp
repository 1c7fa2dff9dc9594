/*
 * Carries one property, or a value handed to a callback, from a start to an end over time. The
 * manager's frames arrive through advance and a sequence's times directly through seek, which
 * waits out the delay, lets begin fix the two ends, and works out the current leg. From there show
 * applies the ease and write stores the result, until conclude shows the last state and completes.
 * Callbacks may kill or finish the tween, so the flags are tested again after they run.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/object/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"

namespace eng {

namespace {
// Frame times are floats: a run of them misses a round sum by about this many seconds.
constexpr double kEps = 1e-5;

// Kinds whose value is a vector. The others carry their single number in x, even those that move
// along y.
bool vectorKind(Tween::Kind k) {
  return k == Tween::Kind::Move || k == Tween::Kind::LocalMove || k == Tween::Kind::AnchorMove ||
         k == Tween::Kind::Scale;
}
}  // namespace

Tween::Tween(TweenManager& manager, Kind kind, float seconds)
    : Playable(manager), kind_(kind), duration_(std::max(0.f, seconds)) {}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delay_ = std::max(0.f, seconds);
  return *this;
}

Tween& Tween::SetLoops(int n, LoopType type) {
  loops_ = n < 0 ? -1 : std::max(n, 1);
  loopType_ = type;
  return *this;
}

Tween& Tween::From(float v) { return From(vectorKind(kind_) ? Vec3{v, v, v} : Vec3{v, 0, 0}); }

Tween& Tween::From(Vec3 v) {
  from_ = v;
  hasFrom_ = true;
  return *this;
}

Tween& Tween::SetRelative(bool on) {
  relative_ = on;
  return *this;
}

Tween& Tween::SetId(std::string id) {
  id_ = std::move(id);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  onComplete_ = std::move(fn);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
  onUpdate_ = std::move(fn);
  return *this;
}

int Tween::legCount() const {
  if (loops_ < 0) return -1;
  // A ping-pong loop is two legs, there and back, so 3 loops make 6 legs.
  return loopType_ == LoopType::PingPong ? 2 * loops_ : loops_;
}

double Tween::totalDuration() const {
  const int legs = legCount();
  // An endless tween of zero duration is not infinite: its -1 legs count as 0 below and only the
  // delay remains, in line with seek, which ends such a tween as soon as the delay is over.
  if (legs < 0 && duration_ > 0) return std::numeric_limits<double>::infinity();
  return delay_ + std::max(legs, 0) * static_cast<double>(duration_);
}

void Tween::advance(double dt) {
  elapsed_ += dt;
  seek(elapsed_, elapsed_);
}

bool Tween::seek(double t, double frameEnd) {
  if (killed_ || complete_) return true;
  if (!targetAlive()) {
    killed_ = true;
    return true;
  }
  elapsed_ = t;
  if (!started_) {
    // Nothing is read or written during the delay, so the start value is the one found when the
    // delay ends.
    if (t + kEps < delay_) return false;
    begin();
  }
  const double local = std::max(0.0, t - delay_);
  const int legs = legCount();
  const double d = duration_;
  if (d <= 0 || (legs >= 0 && local + kEps >= legs * d)) {
    // The credit is the time left after the exact end: a delay of 0.5 and one leg of 1 end at 1.5,
    // so a frame that ends at 1.6 passes on 0.1.
    conclude(frameEnd - (delay_ + std::max(legs, 1) * d));
    return true;
  }
  // Position from the total time, not from summed steps: leftover time carries into the next leg.
  auto leg = static_cast<long long>(std::floor((local + kEps) / d));
  if (legs >= 0) leg = std::min<long long>(leg, legs - 1);
  // With d = 1 and local = 2.25, leg is 2 and p is 0.25. The clamp catches a leg entered up to
  // kEps early, where the difference is slightly negative.
  const auto p = static_cast<float>(std::clamp((local - leg * d) / d, 0.0, 1.0));
  show(p, loopType_ == LoopType::PingPong && leg % 2 == 1);
  if (killed_ || complete_) return true;
  fire(onUpdate_, frameEnd - t);
  return killed_ || complete_;
}

void Tween::finish() {
  if (killed_ || complete_) return;
  if (!targetAlive()) {
    killed_ = true;
    return;
  }
  // A tween finished during its delay still needs its two ends fixed before the last state can be
  // shown.
  if (!started_) begin();
  conclude(0);
}

void Tween::conclude(double credit) {
  // A ping-pong tween ends on a return leg, so its last state is the start value.
  show(1, loopType_ == LoopType::PingPong);
  // A callback may have killed or finished this tween already.
  if (killed_ || complete_) return;
  fire(onUpdate_, credit);
  if (killed_ || complete_) return;
  // Set before the callback, so a finish made from inside it does nothing.
  complete_ = true;
  fire(onComplete_, credit);
}

// Leaves captured_ set, so each pass runs between the same two ends: a relative move of 2 that
// began at 5 goes from 5 to 7 every time instead of drifting on. A killed tween stays killed.
void Tween::rewind() {
  complete_ = false;
  started_ = false;
  elapsed_ = 0;
}

void Tween::begin() {
  started_ = true;
  // No frame has index -1, so the first one is written even if the last pass ended on the same
  // frame.
  shownFrame_ = -1;
  if (captured_) return;
  captured_ = true;
  start_ = hasFrom_ ? from_ : read();
  const bool offset = relative_ && kind_ != Kind::Value && kind_ != Kind::Frames && kind_ != Kind::Call;
  end_ = offset ? start_ + to_ : to_;
}

void Tween::show(float p, bool backward) {
  if (kind_ == Kind::Call) return;
  if (kind_ == Kind::Frames) {
    const int n = static_cast<int>(frames_.size());
    if (n == 0) return;
    // A hair of tolerance so a frame boundary reached by summed float steps shows the new frame.
    const int k = std::min(static_cast<int>(evaluate(ease_, p) * n + 1e-4f), n - 1);
    // With 4 frames and a linear ease, p = 0.5 gives k = 2, which is frame 1 on the way back. At p
    // = 1 the product is 4, one past the end, hence the cap above.
    const int index = backward ? n - 1 - k : k;
    if (index != shownFrame_) {
      shownFrame_ = index;
      // The cast relies on a Frames tween having been given an Image as its graphic.
      static_cast<Image*>(graphic_)->sprite = frames_[static_cast<size_t>(index)];
    }
    return;
  }
  // A ping-pong return leg is the forward leg played backwards in time.
  write(evaluate(ease_, backward ? 1 - p : p));
}

void Tween::write(float e) {
  // The ends are used as they are, free of rounding from the sum. Back eases leave the 0..1 range
  // and so overshoot: from 0 to 100, e = 1.088 writes 108.8.
  const Vec3 v = e == 1.f ? end_ : e == 0.f ? start_ : start_ + (end_ - start_) * e;
  switch (kind_) {
    case Kind::Move:
      transform_->setPosition(v);
      break;
    case Kind::MoveX: {
      // The position is read afresh and only x replaced, so another tween can drive y at the same
      // time.
      Vec3 p = transform_->position();
      p.x = v.x;
      transform_->setPosition(p);
      break;
    }
    case Kind::MoveY: {
      Vec3 p = transform_->position();
      p.y = v.x;
      transform_->setPosition(p);
      break;
    }
    case Kind::LocalMove:
      transform_->setLocalPosition(v);
      break;
    case Kind::LocalMoveX: {
      Vec3 p = transform_->localPosition();
      p.x = v.x;
      transform_->setLocalPosition(p);
      break;
    }
    case Kind::LocalMoveY: {
      Vec3 p = transform_->localPosition();
      p.y = v.x;
      transform_->setLocalPosition(p);
      break;
    }
    case Kind::AnchorMove:
      transform_->setAnchoredPosition(v.xy());
      break;
    case Kind::Scale:
      transform_->setLocalScale(v);
      break;
    case Kind::ScaleY: {
      Vec3 s = transform_->localScale();
      s.y = v.x;
      transform_->setLocalScale(s);
      break;
    }
    case Kind::RotateZ:
      transform_->setLocalRotation(v.x);
      break;
    case Kind::Alpha:
      graphic_->color.a = v.x;
      break;
    case Kind::Value:
      fire(onValue_, v.x, 0);
      break;
    case Kind::Frames:
    case Kind::Call:
      break;
  }
}

// The counterpart of write, used when no From was given: a single number goes into x, so MoveY
// returns the y position there.
Vec3 Tween::read() const {
  switch (kind_) {
    case Kind::Move:
      return transform_->position();
    case Kind::MoveX:
      return {transform_->position().x, 0, 0};
    case Kind::MoveY:
      return {transform_->position().y, 0, 0};
    case Kind::LocalMove:
      return transform_->localPosition();
    case Kind::LocalMoveX:
      return {transform_->localPosition().x, 0, 0};
    case Kind::LocalMoveY:
      return {transform_->localPosition().y, 0, 0};
    case Kind::AnchorMove:
      return {transform_->anchoredPosition().x, transform_->anchoredPosition().y, 0};
    case Kind::Scale:
      return transform_->localScale();
    case Kind::ScaleY:
      return {transform_->localScale().y, 0, 0};
    case Kind::RotateZ:
      return {transform_->localRotation(), 0, 0};
    case Kind::Alpha:
      return {graphic_->color.a, 0, 0};
    // These kinds have no property to read, so without From they start from a default Vec3.
    case Kind::Value:
    case Kind::Frames:
    case Kind::Call:
      break;
  }
  return {};
}

}  // namespace eng
