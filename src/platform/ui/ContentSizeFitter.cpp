#include "platform/ui/ContentSizeFitter.h"

#include "platform/object/TypeRegistration.h"

namespace eng {

ENG_TYPE(ContentSizeFitter, Component) {
  b.field("horizontalFit", &ContentSizeFitter::horizontalFit, {"Unconstrained", "PreferredSize"});
  b.field("verticalFit", &ContentSizeFitter::verticalFit, {"Unconstrained", "PreferredSize"});
}

void ContentSizeFitter::fit(Vec2 preferred) {
  Transform& t = transform();
  // The anchors' share of the size stays; the size delta makes up the rest.
  const Vec2 share = t.rectSize() - t.sizeDelta();
  Vec2 delta = t.sizeDelta();
  if (horizontalFit == FitMode::PreferredSize) delta.x = preferred.x - share.x;
  if (verticalFit == FitMode::PreferredSize) delta.y = preferred.y - share.y;
  t.setSizeDelta(delta);
}

}  // namespace eng
