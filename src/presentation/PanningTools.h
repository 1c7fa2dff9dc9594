#pragma once
#include "platform/object/Behaviour.h"
#include "platform/object/Value.h"

class Sfx;

// The tool panel of placed toppings, on the panel object (shown and hidden as a whole): its buttons
// delete, turn (5 degrees a press) and resize (0.05 a press, within 0.8..1.2 as tested on x) the
// piece last pressed, `selectedItem`. Every press plays the button sound. A panel left without a
// piece (taken off by an undo or a replacement) hides itself. While shown it stands just above its
// piece, or below it where the screen's top leaves no room, within the screen: never over it.
class PanningTools : public eng::Behaviour {
  ENG_COMPONENT(PanningTools)
 public:
  eng::Ref<eng::GameObject> selectedItem;  // may be empty

  // Finds "Sfx"; runs at the panel's first showing, before any of its buttons can be pressed.
  void Start() override;
  void Update(float dt) override;

  void DeleteClicked();
  void RotateLeftClicked();
  void RotateRightClicked();
  void ZoomInClicked();
  void ZoomOutClicked();

  void Show(bool on);
  bool shown() const;

 private:
  // The selected piece, unless it is gone or going.
  eng::GameObject* piece() const;
  void placeBeside(const eng::GameObject& p);
  void rotate(float degrees);
  void zoom(float step);

  Sfx* sfx = nullptr;
};
