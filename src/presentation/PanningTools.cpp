/*
 * Applies the panel's buttons to whichever piece was pressed last. DecorationSubItem sets
 * `selectedItem` and opens or closes the panel, and the handlers here reach the piece through
 * piece(), so a piece that has gone turns a press into a mere click sound. Hiding switches off the
 * panel's own object.
 */
#include "presentation/PanningTools.h"

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/TypeRegistration.h"
#include "platform/object/World.h"
#include "shell/Sfx.h"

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
}  // namespace

void PanningTools::Start() { sfx = Sfx::FindInScene(*this); }

void PanningTools::Update(float) {
  // An undo or a replacement can take the piece away without telling the panel, so this is checked
  // on every update.
  if (!piece()) Show(false);
}

eng::GameObject* PanningTools::piece() const {
  eng::GameObject* p = selectedItem.get();
  // A destroyed piece can still be reached until the frame ends, hence the second test.
  return p && !p->isDestroying() ? p : nullptr;
}

void PanningTools::Show(bool on) { gameObject().SetActive(on); }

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
