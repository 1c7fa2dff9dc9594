#pragma once
#include <functional>

#include "platform/object/Component.h"

namespace eng {

// Makes an object that shows a native ad's asset answer a tap (its graphic must take the pointer).
class HouseAdTapArea : public Component {
  ENG_COMPONENT(HouseAdTapArea)
 public:
  std::function<void()> onTap;

  unsigned pointerHandlers() const override { return kPointerClick; }
  void OnPointerClick(PointerEvent&) override {
    if (onTap) onTap();
  }
};

}  // namespace eng
