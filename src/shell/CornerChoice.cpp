/*
 * Turns one stored preference into a row of button pictures and writes it back when a button is
 * pressed. `chosen` finds the preference's place in `values`, and `show` paints the buttons from
 * that index. `Choose` keeps no selection of its own: `show` reads the preference back, so the
 * write has to come first.
 */
#include "shell/CornerChoice.h"

#include <charconv>

#include "platform/core/Log.h"
#include "platform/object/TypeRegistration.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Image.h"
#include "services/Sfx.h"

ENG_TYPE(CornerChoice, eng::Behaviour) {
  b.field("key", &CornerChoice::key);
  b.field("values", &CornerChoice::values);
  b.field("textValue", &CornerChoice::textValue);
  b.field("fallback", &CornerChoice::fallback);
  b.field("buttons", &CornerChoice::buttons);
  b.field("chosenSprite", &CornerChoice::chosenSprite);
  b.field("otherSprite", &CornerChoice::otherSprite);
  b.field("onChange", &CornerChoice::onChange);
  b.op("Choose", &CornerChoice::Choose);
}

namespace {
// The whole text as a number; none for anything else.
bool wholeNumber(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, out);
  // from_chars stops at the first character that does not fit, so "12a" leaves `at` short of `end`
  // and is refused; a number too big for int sets `error`.
  return error == std::errc() && at == end && !text.empty();
}
}  // namespace

void CornerChoice::OnEnable() { show(); }

int CornerChoice::chosen() const {
  eng::Prefs& stored = prefs();
  std::string now = fallback;
  if (textValue && stored.HasKey(key)) now = stored.GetString(key);
  else if (!textValue && stored.HasKey(key)) now = std::to_string(stored.GetInt(key));
  // The first match wins, so of two equal entries the earlier button lights. With values "5",
  // "10", "15" and a stored 10 the result is 1.
  for (size_t i = 0; i < values.size(); ++i) {
    int a = 0, b = 0;
    // "015" and "15" are one number.
    const bool same = textValue ? values[i] == now : wholeNumber(values[i], a) && wholeNumber(now, b) && a == b;
    if (same) return static_cast<int>(i);
  }
  return -1;
}

void CornerChoice::Choose(int index) {
  if (index < 0 || index >= static_cast<int>(values.size())) {
    eng::Log::error("CornerChoice " + key + ": no choice " + std::to_string(index));
    return;
  }
  if (Sfx* sfx = Sfx::FindInScene(*this)) sfx->PlayButtonSound();
  const std::string& value = values[static_cast<size_t>(index)];
  int number = 0;
  if (textValue) {
    prefs().SetString(key, value);
  } else if (wholeNumber(value, number)) {
    prefs().SetInt(key, number);
  } else {
    eng::Log::error("CornerChoice " + key + ": " + value + " is not a whole number");
    return;
  }
  show();
  // Runs last, so its handlers find the new value stored; the error returns above skip it.
  onChange->Invoke();
}

void CornerChoice::show() {
  const int now = chosen();
  for (size_t i = 0; i < buttons.size(); ++i)
    if (eng::Image* button = buttons[i].get())
      button->setSprite(static_cast<int>(i) == now ? chosenSprite : otherSprite);
}
