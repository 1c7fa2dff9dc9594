#include "presentation/PanningTools.h"

#include <algorithm>
#include <array>

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/TypeRegistration.h"
#include "platform/object/World.h"
#include "services/Sfx.h"

ENG_TYPE(PanningTools, eng::Behaviour) {
  b.field("selectedItem", &PanningTools::selectedItem);
  b.op("DeleteClicked", &PanningTools::DeleteClicked);
  b.op("RotateLeftClicked", &PanningTools::RotateLeftClicked);
  b.op("RotateRightClicked", &PanningTools::RotateRightClicked);
  b.op("ZoomInClicked", &PanningTools::ZoomInClicked);
  b.op("ZoomOutClicked", &PanningTools::ZoomOutClicked);
}

namespace {
constexpr float kRotateStep = 5;
constexpr float kZoomStep = 0.05f;
constexpr float kZoomMax = 1.2f;
constexpr float kZoomMin = 0.8f;
constexpr float kGap = 16;        // between the piece and the panel
constexpr float kEdgeMargin = 8;  // between the panel and the screen's edge
}  // namespace

void PanningTools::Start() { sfx = Sfx::FindInScene(*this); }

void PanningTools::Update(float) {
  if (!piece()) Show(false);
  else if (shown()) placeBeside(*piece());
}

void PanningTools::placeBeside(const eng::GameObject& p) {
  eng::Transform& panel = transform();
  const eng::Transform* area = panel.parent();
  if (!area) return;
  // The piece's bounds in the panel's parent's units, turned and scaled as it is.
  const eng::Rect r = p.transform().localRect();
  const std::array<eng::Vec2, 4> corners{{{r.x, r.y}, {r.x + r.w, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}}};
  eng::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  for (const eng::Vec2& c : corners) {
    const eng::Vec2 at = area->InverseTransformPoint(p.transform().TransformPoint(c));
    lo = {std::min(lo.x, at.x), std::min(lo.y, at.y)};
    hi = {std::max(hi.x, at.x), std::max(hi.y, at.y)};
  }
  const eng::Rect screen = area->localRect();
  const eng::Vec2 half = panel.rectSize() * 0.5f;
  const float left = screen.x + half.x + kEdgeMargin, right = screen.x + screen.w - half.x - kEdgeMargin;
  const float x = left <= right ? std::clamp((lo.x + hi.x) * 0.5f, left, right) : screen.x + screen.w * 0.5f;
  // Above the piece where the screen leaves room, else below it: never over it, so a tap meant
  // for the piece cannot land on a tool.
  float y = hi.y + kGap + half.y;
  if (y + half.y > screen.y + screen.h - kEdgeMargin) y = lo.y - kGap - half.y;
  const eng::Vec2 world = area->TransformPoint({x, y});
  panel.setPosition({world.x, world.y, panel.position().z});
}

eng::GameObject* PanningTools::piece() const {
  eng::GameObject* p = selectedItem.get();
  // A destroyed piece can still be reached until the frame ends, hence the second test.
  return p && !p->isDestroying() ? p : nullptr;
}

void PanningTools::Show(bool on) {
  if (eng::GameObject* p = piece(); on && p) placeBeside(*p);
  gameObject().SetActive(on);
}

bool PanningTools::shown() const { return gameObject().activeSelf(); }

void PanningTools::DeleteClicked() {
  if (sfx) sfx->PlayButtonSound();
  if (eng::GameObject* p = piece()) world().Destroy(p);
  selectedItem = nullptr;
  Show(false);
}

void PanningTools::RotateLeftClicked() { rotate(kRotateStep); }

void PanningTools::RotateRightClicked() { rotate(-kRotateStep); }

void PanningTools::ZoomInClicked() { zoom(kZoomStep); }

void PanningTools::ZoomOutClicked() { zoom(-kZoomStep); }

void PanningTools::rotate(float degrees) {
  if (sfx) sfx->PlayButtonSound();
  if (eng::GameObject* p = piece()) {
    eng::Transform& t = p->transform();
    t.setLocalRotation(t.localRotation() + degrees);
  }
}

void PanningTools::zoom(float step) {
  if (sfx) sfx->PlayButtonSound();
  eng::GameObject* p = piece();
  if (!p) return;
  eng::Transform& t = p->transform();
  eng::Vec3 s = t.localScale();
  // Only x is tested; the limit is checked before the step, so the last step may pass it a little.
  if (step > 0 ? s.x >= kZoomMax : s.x <= kZoomMin) return;
  // Both axes take the same step and z is left alone.
  s.x += step;
  s.y += step;
  t.setLocalScale(s);
}
