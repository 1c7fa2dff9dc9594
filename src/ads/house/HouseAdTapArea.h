#pragma once
#include <functional>

#include "platform/object/Component.h"

// Makes an object that shows a native ad's asset answer a tap (its graphic must take the pointer).
class HouseAdTapArea : public eng::Component {
  ENG_COMPONENT(HouseAdTapArea)
 public:
  std::function<void()> onTap;

  unsigned pointerHandlers() const override { return eng::kPointerClick; }
  void OnPointerClick(eng::PointerEvent&) override {
    if (onTap) onTap();
  }
};
