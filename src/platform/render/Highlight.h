#pragma once
#include <memory>

#include "platform/core/Math.h"

namespace eng {

struct DrawList;
class Texture;

// The keyboard's highlight: a thick, rounded, glowing outline around a box, drawn from one small
// picture made here (its corners kept whole, its sides stretched), so it reads on light and dark
// art alike.
class Highlight {
 public:
  Highlight();
  ~Highlight();
  // Adds the outline around `box` (screen pixels, y down) to the list; `unit` is screen pixels per
  // canvas unit, so the ring is as thick on every screen.
  void draw(DrawList& list, Rect box, float unit);

 private:
  std::shared_ptr<Texture> ring_;  // made on first use
};

}  // namespace eng
