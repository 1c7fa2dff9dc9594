/*
 * Lays out a group's active child rectangles in a row or column. Rebuild() first lets a
 * ContentSizeFitter resize the group to preferredSize(), then measures the free space and hands
 * each child its position through place(). One pass serves both directions: vertical_ decides
 * which coordinate counts as along the axis and which as across it.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "platform/object/TypeRegistration.h"
#include "platform/ui/ContentSizeFitter.h"

namespace eng {

ENG_TYPE(LayoutGroup, Component) {
  b.field("spacing", &LayoutGroup::spacing);
  b.field("paddingLeft", &LayoutGroup::paddingLeft);
  b.field("paddingRight", &LayoutGroup::paddingRight);
  b.field("paddingTop", &LayoutGroup::paddingTop);
  b.field("paddingBottom", &LayoutGroup::paddingBottom);
  b.field("childAlignment", &LayoutGroup::childAlignment, textAnchorNames());
  b.field("childForceExpandWidth", &LayoutGroup::childForceExpandWidth);
  b.field("childForceExpandHeight", &LayoutGroup::childForceExpandHeight);
  b.field("reverseArrangement", &LayoutGroup::reverseArrangement);
}

ENG_TYPE(HorizontalLayoutGroup, LayoutGroup) {}
ENG_TYPE(VerticalLayoutGroup, LayoutGroup) {}

namespace {
// Where an alignment puts things between the start edge (0: left, top) and the far edge (1).
float horizontalShare(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// The anchors are numbered row by row, three to a row: LowerCenter is 7, so its row is 2 (share 1)
// and its column 1 (share 0.5).
float verticalShare(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

float part(Vec2 v, bool y) { return y ? v.y : v.x; }

// Inactive children and those being destroyed are left out, so they take neither a slot nor
// spacing.
std::vector<Transform*> laidOut(const Transform& t, bool reverse) {
  std::vector<Transform*> out;
  for (Transform* c : t.children())
    if (c->isRect() && c->gameObject().activeSelf() && !c->gameObject().isDestroying()) out.push_back(c);
  if (reverse) std::reverse(out.begin(), out.end());
  return out;
}

// Puts a child's edges `left` and `top` canvas units in from the parent's left and top edges.
void place(Transform& child, float left, float top, Vec2 size) {
  child.setAnchors({0, 1}, {0, 1});
  child.setSizeDelta(size);  // point anchors: the size delta is the whole size
  const Vec2 p = child.pivot();
  // The anchored position is that of the pivot, with y negative below the top edge: a 100x40 child
  // with a centred pivot, 10 in and 20 down, goes to (60, -40).
  child.setAnchoredPosition({left + p.x * size.x, -(top + (1 - p.y) * size.y)});
}
}  // namespace

// Sums sizes along the axis and takes the largest across it. A column of 100x40 and 80x60 with
// spacing 10 and padding 5 on every side prefers 110x120.
Vec2 LayoutGroup::preferredSize() const {
  const std::vector<Transform*> kids = laidOut(transform(), false);
  float along = kids.empty() ? 0 : spacing * static_cast<float>(kids.size() - 1), across = 0;
  for (Transform* k : kids) {
    const Vec2 s = k->rectSize();
    along += part(s, vertical_);
    across = std::max(across, part(s, !vertical_));
  }
  const Vec2 pad{paddingLeft + paddingRight, paddingTop + paddingBottom};
  return pad + (vertical_ ? Vec2{across, along} : Vec2{along, across});
}

void LayoutGroup::Rebuild() {
  Transform& t = transform();
  if (!t.isRect()) return;
  // The fitter must run before the size is read below, or the children would be placed in the old
  // rectangle. It also runs for a group without children, which then shrinks to its padding.
  if (auto* fitter = gameObject().GetComponent<ContentSizeFitter>(); fitter && fitter->isActiveAndEnabled())
    fitter->fit(preferredSize());
  const std::vector<Transform*> kids = laidOut(t, reverseArrangement);
  if (kids.empty()) return;
  const Vec2 size = t.rectSize();
  const Vec2 inner{size.x - paddingLeft - paddingRight, size.y - paddingTop - paddingBottom};
  const float alongShare = vertical_ ? verticalShare(childAlignment) : horizontalShare(childAlignment);
  const float acrossShare = vertical_ ? horizontalShare(childAlignment) : verticalShare(childAlignment);
  const bool expand = vertical_ ? childForceExpandHeight : childForceExpandWidth;

  float used = spacing * static_cast<float>(kids.size() - 1);
  for (Transform* k : kids) used += part(k->rectSize(), vertical_);
  // With an inner length of 300, two children of 100 and spacing 20, 80 is free: expanding gives
  // each slot 40 more, so centred children start at 20 and 180.
  const float free = part(inner, vertical_) - used;
  const bool share = expand && free > 0;
  const float extra = share ? free / static_cast<float>(kids.size()) : 0;
  // When the children overflow, free is negative and nothing is shared out; a centred row then
  // starts before the padding and sticks out equally at both ends.
  float cursor = share ? 0 : free * alongShare;
  for (Transform* k : kids) {
    const Vec2 s = k->rectSize();
    const float slot = part(s, vertical_) + extra;
    const float along = cursor + (slot - part(s, vertical_)) * alongShare;
    const float across = (part(inner, !vertical_) - part(s, !vertical_)) * acrossShare;
    cursor += slot + spacing;
    place(*k, paddingLeft + (vertical_ ? across : along), paddingTop + (vertical_ ? along : across), s);
  }
}

}  // namespace eng
