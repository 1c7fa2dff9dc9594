/*
 * Works out a screen's diagonal from pixels and density, and combines it with the shape test.
 */
#include "services/DeviceCheck.h"

#include <algorithm>
#include <cmath>

#include "platform/services/App.h"

bool DeviceCheck::isTable(const eng::App& app) {
  const int longer = std::max(app.screenWidth(), app.screenHeight());
  const int shorter = std::min(app.screenWidth(), app.screenHeight());
  // The zero test must come before the integer division. 2048 x 1536 gives 1 and passes; 2400 x
  // 1080 gives 2 and fails.
  return DeviceDiagonalSizeInInches(app) > 6.5f && shorter > 0 && longer / shorter < 2;
}

float DeviceCheck::DeviceDiagonalSizeInInches(const eng::App& app) {
  const float width = static_cast<float>(app.screenWidth()) / app.dpi();
  const float height = static_cast<float>(app.screenHeight()) / app.dpi();
  return std::sqrt(width * width + height * height);
}
