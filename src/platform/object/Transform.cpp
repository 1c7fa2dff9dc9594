/*
 * Keeps the links of the scene tree and turns each node's stored position, rotation and scale into
 * world space. Nodes without a parent are listed by the World instead of a parent's child list, so
 * relinking has to update one list or the other. A rect node stores its place as an offset from an
 * anchor point in its parent, a plain node as a direct local position; localPosition and
 * setLocalPosition hide that difference from the matrix code. World matrices are not cached: each
 * query walks up to the root.
 */
#include "platform/object/Transform.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/object/World.h"

namespace eng {

Transform* Transform::GetChild(int i) const {
  return i >= 0 && i < childCount() ? children_[static_cast<size_t>(i)] : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // Parenting a node under itself or a descendant is ignored, since the cycle would make every
  // walk up the parents endless.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
  // Must be read before the relink, because localToWorld follows parent_.
  const Affine world = localToWorld();
  World& w = owner_->world();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
  } else {
    w.detachRoot(*this);
  }
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
    owner_->persistent_ = false;
  } else {
    w.attachRoot(*this, 1 << 30);
  }
  if (worldPositionStays) {
    // Undoes the new parent's transform: under an unrotated parent at x 100 with scale 2, a world
    // x of 140 becomes a local x of 20.
    const Affine local = parent ? parent->localToWorld().inverse() * world : world;
    const Vec2 s = local.scale();
    euler_.z = local.rotationDegrees();
    scale_ = {s.x, s.y, scale_.z};
    setLocalPosition({local.tx, local.ty, local.tz});
  }
}

int Transform::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : owner_->world().roots();
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    // Clamped after the removal, so among four siblings an index of 9 becomes 3, the last place.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
  } else {
    World& w = owner_->world();
    w.detachRoot(*this);
    w.attachRoot(*this, index);
  }
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

// Each path segment matches direct children only, and the first child of that name wins without
// backtracking to a later namesake. An empty path gives null, not this node.
Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty() && t) {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* ch : t->children_)
      if (ch->gameObject().name() == head) {
        next = ch;
        break;
      }
    t = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(t == this ? nullptr : t);
}

Vec2 Transform::parentSize() const { return parent_ && parent_->isRect_ ? parent_->rectSize() : Vec2{}; }

Vec2 Transform::anchorReference() const {
  if (!parent_ || !parent_->isRect_) return {};
  const Vec2 ps = parent_->rectSize();
  const Vec2 a{lerp(anchorMin_.x, anchorMax_.x, pivot_.x), lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
  // With a parent 200 wide and pivot 0.5, anchors 0 to 1 and an own pivot of 0.25 give (0.25 -
  // 0.5) * 200 = -50.
  return (a - parent_->pivot_) * ps;
}

// Anchors 0 to 1 in a parent 200 wide with a sizeDelta of -20 give 180; equal anchors leave
// sizeDelta alone.
Vec2 Transform::rectSize() const { return sizeDelta_ + (anchorMax_ - anchorMin_) * parentSize(); }

Rect Transform::localRect() const {
  const Vec2 s = isRect_ ? rectSize() : Vec2{};
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void Transform::makeRect() {
  if (isRect_) return;
  // Read before the flag flips, as localPosition then switches to the anchored form; writing it
  // back keeps the node in place.
  const Vec3 p = localPosition();
  isRect_ = true;
  setLocalPosition(p);
}

void Transform::setAnchors(Vec2 mn, Vec2 mx) {
  const Vec3 p = localPosition();
  anchorMin_ = mn;
  anchorMax_ = mx;
  setLocalPosition(p);
}

Vec3 Transform::localPosition() const {
  if (!isRect_) return localPos_;
  const Vec2 xy = anchorReference() + anchoredPos_;
  return {xy.x, xy.y, localPos_.z};
}

void Transform::setLocalPosition(Vec3 p) {
  if (isRect_) {
    anchoredPos_ = p.xy() - anchorReference();
    localPos_.z = p.z;
  } else {
    localPos_ = p;
  }
}

Affine Transform::localMatrix() const { return Affine::trs(localPosition(), euler_.z, {scale_.x, scale_.y}); }

Affine Transform::localToWorld() const {
  Affine m = localMatrix();
  for (const Transform* t = parent_; t; t = t->parent_) m = t->localMatrix() * m;
  return m;
}

Vec3 Transform::position() const {
  const Affine m = localToWorld();
  return {m.tx, m.ty, m.tz};
}

void Transform::setPosition(Vec3 p) {
  if (!parent_) return setLocalPosition(p);
  const Affine inv = parent_->localToWorld().inverse();
  const Vec3 local = inv.apply(p);
  setLocalPosition(local);
}

float Transform::rotation() const { return localToWorld().rotationDegrees(); }

}  // namespace eng
