#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/EventList.h"
#include "platform/object/Value.h"

namespace eng {
class Image;
}

// One row of choices in the grown-ups' corner: a stored setting and the buttons that set it, one
// button for each entry of `values`. The button of the stored value (or of `fallback` while none is
// stored) shows `chosenSprite`, the others `otherSprite`. A choice stores its value at once (a
// `pref` trace event), then runs `onChange`. `textValue` stores strings; otherwise the values are
// whole numbers.
class CornerChoice : public eng::Behaviour {
  ENG_COMPONENT(CornerChoice)
 public:
  std::string key;
  std::vector<std::string> values;
  bool textValue = false;
  std::string fallback;
  std::vector<eng::Ref<eng::Image>> buttons;  // entry i sets values[i]
  eng::SpritePtr chosenSprite, otherSprite;
  std::shared_ptr<eng::EventList> onChange = std::make_shared<eng::EventList>();

  void OnEnable() override;
  // Bound to button `index`: stores values[index].
  void Choose(int index);
  // The index in `values` of the stored value; -1 when it is none of them.
  int chosen() const;

 private:
  void show();
};
