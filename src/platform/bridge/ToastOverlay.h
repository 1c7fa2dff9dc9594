#pragma once
#include <string>

#include "platform/object/Behaviour.h"

namespace eng {

class Text;

// The desktop toast on the template "Prefabs/Toast": shows `message` on the `back` pill and hides
// it again after the given real (unscaled) seconds, so a paused game still sees it go.
class ToastOverlay : public Behaviour {
  ENG_COMPONENT(ToastOverlay)
 public:
  Ref<GameObject> back;  // the pill with the text; inactive in the template, while no toast shows
  Ref<Text> message;

  void Update(float dt) override;
  // A new toast replaces the one showing and starts its time again.
  void Show(const std::string& text, float seconds);
  bool showing() const { return remaining_ > 0; }

 private:
  float remaining_ = 0;  // real seconds left
};

}  // namespace eng
