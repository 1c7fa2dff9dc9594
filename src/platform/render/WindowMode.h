#pragma once

namespace eng {

class Engine;

// The window's mode, kept in the stored setting "Fullscreen" (1 full screen, else a window) so a
// game opens as it was left (the engine reads it when it opens the window).
namespace WindowMode {
constexpr const char* kFullscreenKey = "Fullscreen";

// F11: the other mode, stored once the window has taken it; nothing without a window.
void toggle(Engine& engine);
}  // namespace WindowMode

}  // namespace eng
