#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace eng {

class GameObject;

// Placement of a scene object. Positions are in its parent's local units (world units at the root,
// canvas units under a canvas); rotation is degrees about z. A UI rectangle adds anchors (0..1 of
// the parent rectangle), an anchored position, a size delta and a pivot, as canvas units.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  GameObject& gameObject() const { return *owner_; }

  // Hierarchy. Roots are ordered by the world; siblings draw in order.
  Transform* parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  Transform* root();
  bool IsChildOf(const Transform& other) const;
  // Child by name or slash path ("Panel/YesButton"), active or not.
  Transform* Find(std::string_view path) const;

  // Local placement.
  Vec3 localPosition() const;
  void setLocalPosition(Vec3 p);
  Vec3 localEulerAngles() const { return euler_; }
  void setLocalEulerAngles(Vec3 e) { euler_ = e; }
  float localRotation() const { return euler_.z; }
  void setLocalRotation(float degrees) { euler_.z = degrees; }
  Vec3 localScale() const { return scale_; }
  void setLocalScale(Vec3 s) { scale_ = s; }

  // World placement (z is carried as an offset, rotation only about z).
  Affine localToWorld() const;
  Affine localMatrix() const;
  Vec3 position() const;
  void setPosition(Vec3 p);
  float rotation() const;
  Vec2 TransformPoint(Vec2 local) const { return localToWorld().apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return localToWorld().inverse().apply(world); }

  // UI rectangle.
  bool isRect() const { return isRect_; }
  void makeRect();
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  void setAnchors(Vec2 mn, Vec2 mx);
  Vec2 anchoredPosition() const { return anchoredPos_; }
  void setAnchoredPosition(Vec2 p) { anchoredPos_ = p; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void setSizeDelta(Vec2 s) { sizeDelta_ = s; }
  Vec2 pivot() const { return pivot_; }
  void setPivot(Vec2 p) { pivot_ = p; }
  // Actual size: the size delta plus the anchors' share of the parent's size.
  Vec2 rectSize() const;
  // The rectangle in local units, pivot at the origin.
  Rect localRect() const;

 private:
  friend class World;
  Vec2 anchorReference() const;  // where the anchors put the pivot, in the parent's local units
  Vec2 parentSize() const;

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPos_;  // for a rectangle only z is used; x and y come from the anchors
  Vec3 euler_;
  Vec3 scale_{1, 1, 1};
  bool isRect_ = false;
  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, anchoredPos_, sizeDelta_{100, 100}, pivot_{0.5f, 0.5f};
};

}  // namespace eng
