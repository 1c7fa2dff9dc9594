#include "presentation/DecorationSubItem.h"

#include <algorithm>

#include "platform/input/Focus.h"
#include "platform/input/PointerEvent.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/TypeRegistration.h"
#include "platform/render/Camera.h"
#include "platform/services/Random.h"
#include "presentation/PanningTools.h"

ENG_TYPE(DecorationSubItem, eng::Behaviour) {
  b.field("panningTools", &DecorationSubItem::panningTools);
  b.field("minPos", &DecorationSubItem::minPos);
  b.field("maxPos", &DecorationSubItem::maxPos);
  b.field("areaMin", &DecorationSubItem::areaMin);
  b.field("areaMax", &DecorationSubItem::areaMax);
  b.field("frame", &DecorationSubItem::frame);
  b.field("offset", &DecorationSubItem::offset);
  b.field("didDrag", &DecorationSubItem::didDrag);
}

namespace {
constexpr float kCanvasDepth = 100;  // the canvas plane, ahead of the camera
}

void DecorationSubItem::Start() {
  // The piece was put at its template's place when it was made; the random spot wins.
  const float x = random().Range(minPos.x, maxPos.x);
  const float y = random().Range(minPos.y, maxPos.y);
  transform().setAnchoredPosition({x, y});
  showFrame();
}

void DecorationSubItem::Update(float) { showFrame(); }

void DecorationSubItem::showFrame() {
  eng::GameObject* f = frame.get();
  if (!f) return;
  const PanningTools* tools = panningTools.get();
  const bool on = isSelected() && tools->shown();
  if (f->activeSelf() != on) f->SetActive(on);
}

bool DecorationSubItem::isSelected() const {
  PanningTools* tools = panningTools.get();
  return tools && tools->selectedItem.get() == &gameObject();
}

int DecorationSubItem::focusRank() const { return eng::focusRank::kButton; }

void DecorationSubItem::OnPointerDown(eng::PointerEvent& ev) {
  PanningTools* tools = panningTools.get();
  if (!tools) return;
  offset = eng::View::current(world()).WorldToScreenPoint(transform().position()) - ev.position;
  wasSelected = isSelected();
  tools->selectedItem = &gameObject();
}

void DecorationSubItem::OnDrag(eng::PointerEvent& ev) {
  PanningTools* tools = panningTools.get();
  if (!tools) return;
  if (!didDrag) {
    didDrag = true;
    tools->Show(true);
  }
  const eng::Vec2 to = ev.position + offset;
  transform().setPosition(eng::View::current(world()).ScreenToWorldPoint({to.x, to.y, kCanvasDepth}));
  // Off the food a sauce would float in the sky, or past the screen's edge where no finger finds it.
  const eng::Vec2 at = transform().anchoredPosition();
  transform().setAnchoredPosition(
      {std::min(std::max(at.x, areaMin.x), areaMax.x), std::min(std::max(at.y, areaMin.y), areaMax.y)});
  showFrame();
}

void DecorationSubItem::OnPointerUp(eng::PointerEvent&) {
  PanningTools* tools = panningTools.get();
  if (!tools) return;
  // A tap toggles the tools of the piece they serve; tapped on another piece they stay open for it.
  if (isSelected()) tools->Show(!didDrag && (!wasSelected || !tools->shown()));
  didDrag = false;
  showFrame();
}
