#pragma once
#include "platform/core/Math.h"

namespace eng {
class Sprite;
class Transform;
}  // namespace eng

// Where things land on the screen, for layout checks: boxes in screen pixels, y down from the top.

// The box that a part of a rectangle covers as it is placed now (scale and rotation included);
// `part` is in fractions of the rectangle from its bottom left, {0, 0, 1, 1} for all of it.
eng::Rect screenBox(const eng::Transform& rect, eng::Rect part = {0, 0, 1, 1});

// The part of a sprite that its picture covers (alpha above one half), in fractions of the sprite
// from its bottom left: the hat to the feet of a figure drawn with room around it.
eng::Rect paintedPart(const eng::Sprite& sprite);

// Pixels between two boxes (0 when they touch or overlap).
float gapBetween(eng::Rect a, eng::Rect b);
