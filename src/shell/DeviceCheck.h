#pragma once

// Tells a tablet from a phone by the screen's physical size and shape (the engine's screen size in
// pixels and its density in dots per inch).
class DeviceCheck {
 public:
  DeviceCheck() = delete;

  // True when the diagonal is more than 6.5 inches and the longer side divided by the shorter one,
  // truncated, is less than 2. A density of 0 makes the diagonal infinite.
  static bool isTable();

 private:
  static float DeviceDiagonalSizeInInches();
};
