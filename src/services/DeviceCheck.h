#pragma once

namespace eng {
class App;
}

// Tells a tablet from a phone by the screen's physical size and shape (the app's screen size in
// pixels and its density in dots per inch).
class DeviceCheck {
 public:
  DeviceCheck() = delete;

  // True when the diagonal of `app`'s screen is more than 6.5 inches and the longer side divided by
  // the shorter one, truncated, is less than 2. A density of 0 makes the diagonal infinite.
  static bool isTable(const eng::App& app);

 private:
  static float DeviceDiagonalSizeInInches(const eng::App& app);
};
