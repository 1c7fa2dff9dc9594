#pragma once

namespace eng {

// Which art set a screen needs. The canvas matches height (720 units high on every screen), so a
// screen's pixels per canvas unit are its pixel height / 720: up to 900 pixels high (1.25 a unit)
// the 1x set, the canvas's own pixels, stays sharp; above that, the 2x set.
class ArtDensity {
 public:
  static constexpr int kLow = 1, kHigh = 2;
  static constexpr int kHighestLowHeight = 900;
  static int forScreen(int pixelHeight) { return pixelHeight <= kHighestLowHeight ? kLow : kHigh; }
  static bool known(int density) { return density == kLow || density == kHigh; }
};

}  // namespace eng
