#pragma once
#include <memory>
#include <vector>

#include "platform/core/Math.h"

namespace eng {

class Texture;

// One textured quad in screen pixels (y down), corners in order top-left, top-right,
// bottom-right, bottom-left; a null texture draws a flat colour. The quad holds its texture, so
// a frame's list can be drawn again (a screenshot) after a scene load has let go of its pictures.
struct Quad {
  std::shared_ptr<Texture> texture;
  Rect source;  // texture pixels
  Vec2 corners[4];
  Color color;
  bool clipped = false;
  Rect clip;  // screen pixels (y down): with clipped, only this part of the quad is drawn
};

// What one frame draws, in order; backends turn it into pixels.
struct DrawList {
  Color clear{0, 0, 0, 1};
  std::vector<Quad> quads;
  void reset(Color c) {
    clear = c;
    quads.clear();
  }
};

// Maps a graphic's local units to screen pixels while the renderer walks the hierarchy.
struct DrawContext {
  DrawList* list = nullptr;
  Affine toScreen;  // object local units -> screen pixels
  float alpha = 1;  // product of enclosing group alphas
  bool clipped = false;
  Rect clip;    // screen pixels (y down) that enclosing masks leave visible, with clipped
  Vec2 window;  // the whole screen's size in pixels, bars included
};

}  // namespace eng
