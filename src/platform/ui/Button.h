#pragma once
#include <memory>

#include "platform/core/Math.h"
#include "platform/object/Component.h"
#include "platform/object/EventList.h"
#include "platform/object/Value.h"

namespace eng {

class Graphic;

// A pressable UI rectangle: runs onClick when a press is released over it, and shows its state
// (normal, pressed, disabled) on its target graphic, by colour tint or by sprite swap.
// Subclasses may replace any pointer handler; OnPointerClick is the one that fires onClick.
class Button : public Component {
  ENG_COMPONENT(Button)
 public:
  enum class Transition { None, ColorTint, SpriteSwap };
  enum class State { Normal, Pressed, Disabled };

  Button();

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  Ref<Graphic> targetGraphic;          // shows the state; the graphic on the same object when unset
  std::shared_ptr<EventList> onClick;  // never null
  // Colour tint: multiplied into the target graphic's colour while in that state.
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  // Sprite swap: shown on the target image in that state; none keeps the image's own sprite.
  SpritePtr pressedSprite;
  SpritePtr disabledSprite;

  // Interactable, and no enclosing enabled canvas group turns interaction off.
  bool IsInteractable() const;
  State state() const;
  Graphic* graphic();

  void OnLoaded() override;
  void OnEnable() override;
  void Update(float dt) override;  // follows changes of interactable made by code
  void OnDisable() override;

  // A button the child can press is offered after what the scene waits for.
  int focusRank() const override;
  unsigned pointerHandlers() const override;
  void OnPointerDown(PointerEvent& ev) override;
  void OnPointerUp(PointerEvent& ev) override;
  void OnPointerClick(PointerEvent& ev) override;
  void OnPointerEnter(PointerEvent& ev) override;
  void OnPointerExit(PointerEvent& ev) override;
  void heldSprites(std::vector<const Sprite*>& out) const override {
    out.insert(out.end(), {pressedSprite.get(), disabledSprite.get(), baseSprite_.get(), shownSprite_.get()});
  }

 protected:
  // Puts the look of the current state on the target graphic if it is not shown yet.
  void showState();

 private:
  void showLook(bool on, State s);
  void setTint(Color tint);
  void setSprite(const SpritePtr& sprite);

  bool pressed_ = false;  // a press started here and has not ended
  bool inside_ = false;   // the pointer is over the button
  bool looking_ = false;  // a state's look is on the graphic
  State shown_ = State::Normal;
  Color tint_{1, 1, 1, 1};  // multiplier now applied
  Color baseColor_, shownColor_;
  bool swapped_ = false;
  SpritePtr baseSprite_, shownSprite_;
};

}  // namespace eng
