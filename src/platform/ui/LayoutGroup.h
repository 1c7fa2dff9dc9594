#pragma once
#include "platform/core/Math.h"
#include "platform/object/Component.h"
#include "platform/ui/Text.h"

namespace eng {

// Places the active child rectangles of its object one after another along an axis, each frame
// and on Rebuild(). Children keep their sizes; the group sets their anchors to its upper-left
// corner and their anchored positions (canvas units), respecting their pivots.
class LayoutGroup : public Component {
  ENG_COMPONENT(LayoutGroup)
 public:
  float spacing = 0;  // between neighbours, along the axis
  float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  // Along the axis: shares the free space equally among the children's slots, each child placed in
  // its slot by childAlignment. Across the axis the slot is always the inner size, so the flag of
  // that axis changes nothing.
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;
  bool reverseArrangement = false;  // last child first

  bool vertical() const { return vertical_; }
  void Rebuild();
  // Padding plus the children laid out edge to edge: the size a ContentSizeFitter gives the group.
  Vec2 preferredSize() const;

  void OnEnable() override { Rebuild(); }
  void Update(float) override { Rebuild(); }

 protected:
  explicit LayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

// Children left to right.
class HorizontalLayoutGroup : public LayoutGroup {
  ENG_COMPONENT(HorizontalLayoutGroup)
 public:
  HorizontalLayoutGroup() : LayoutGroup(false) {}
};

// Children top to bottom.
class VerticalLayoutGroup : public LayoutGroup {
  ENG_COMPONENT(VerticalLayoutGroup)
 public:
  VerticalLayoutGroup() : LayoutGroup(true) {}
};

}  // namespace eng
