#pragma once
#include "platform/core/Math.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Value.h"

class PanningTools;

// A placed topping piece the child can move: it lands at a random anchored position within
// minPos..maxPos, follows a dragging finger (keeping where it was grabbed) but stays within
// areaMin..areaMax, the food it was put on, and works the tool panel: a press makes it the tools'
// piece, a tap opens or closes the panel (a tap on another piece while it is open moves it to that
// piece instead), a drag shows it while dragging and closes it at the lift. While the panel is
// open for it, its `frame` shows. Without its panel (a piece carried out of its scene) it stays
// where it is and shows no frame. Positions are anchored canvas units, the grab offset screen
// pixels.
class DecorationSubItem : public eng::Behaviour {
  ENG_COMPONENT(DecorationSubItem)
 public:
  eng::Ref<PanningTools> panningTools;
  eng::Vec2 minPos, maxPos;
  eng::Vec2 areaMin, areaMax;       // where a drag may take it
  eng::Ref<eng::GameObject> frame;  // a child of the piece, shown while the tools act on it
  eng::Vec2 offset;                 // the piece's screen position minus the pointer's, taken at the press
  bool didDrag = false;

  void Start() override;
  void Update(float dt) override;

  // Offered to the highlight with the buttons: choosing it opens its tools, as a tap does.
  int focusRank() const override;
  unsigned pointerHandlers() const override { return eng::kPointerDown | eng::kPointerDrag | eng::kPointerUp; }
  void OnPointerDown(eng::PointerEvent& ev) override;
  void OnDrag(eng::PointerEvent& ev) override;
  void OnPointerUp(eng::PointerEvent& ev) override;

 private:
  bool isSelected() const;
  void showFrame();

  bool wasSelected = false;  // the tools' piece already before the latest press
};
