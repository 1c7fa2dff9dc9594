#include "platform/bridge/ToastOverlay.h"

#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistration.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

namespace eng {

ENG_TYPE(ToastOverlay, Behaviour) {
  b.field("back", &ToastOverlay::back);
  b.field("message", &ToastOverlay::message);
}

void ToastOverlay::Update(float) {
  if (remaining_ <= 0) return;
  // Real time: a system toast goes away on its own even while the game's time scale is 0.
  remaining_ -= time().unscaledDeltaTime();
  if (remaining_ <= 0)
    if (GameObject* b = back.get()) b->SetActive(false);
}

void ToastOverlay::Show(const std::string& text, float seconds) {
  if (Text* m = message.get()) m->text = text;
  if (GameObject* b = back.get()) b->SetActive(true);
  remaining_ = seconds;
}

}  // namespace eng
