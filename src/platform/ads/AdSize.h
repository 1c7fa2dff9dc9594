#pragma once

namespace eng {

// A banner's size in canvas units (density-independent pixels on a phone's own network).
struct AdSize {
  static constexpr int kFullWidth = -1;  // a width that stands for the whole screen's
  int width = 0;
  int height = 0;
};

}  // namespace eng
