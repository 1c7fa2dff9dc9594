#pragma once
#include <gtest/gtest.h>

#include <string>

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

// The screens that layouts are checked on: 16:9, 4:3 and 19.5:9, in pixels.
struct ScreenSize {
  int width, height;
};
inline constexpr ScreenSize kCheckedScreens[] = {{1280, 720}, {1024, 768}, {1560, 720}};
// "1024x768", for the names of tests run on each screen.
inline std::string screenName(const ::testing::TestParamInfo<ScreenSize>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}
