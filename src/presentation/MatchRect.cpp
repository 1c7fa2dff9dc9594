/*
 * Overwrites this object's rectangle with the target's through one shared copy, run without a
 * change test, so a size or position set here by other code lasts only until the next update.
 */
#include "presentation/MatchRect.h"

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/TypeRegistration.h"

ENG_TYPE(MatchRect, eng::Behaviour) { b.field("target", &MatchRect::target).required(); }

void MatchRect::OnEnable() { match(); }

void MatchRect::Update(float) { match(); }

void MatchRect::match() {
  const eng::Transform& from = target->transform();
  eng::Transform& to = transform();
  to.setAnchors(from.anchorMin(), from.anchorMax());
  to.setPivot(from.pivot());
  to.setAnchoredPosition(from.anchoredPosition());
  to.setSizeDelta(from.sizeDelta());
}
