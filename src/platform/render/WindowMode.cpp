/*
 * Switches the window between full screen and windowed, storing the new mode only if the switch
 * worked, so setting and window agree.
 */
#include "platform/render/WindowMode.h"

#include "platform/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/services/Prefs.h"

namespace eng {

void WindowMode::toggle(Engine& engine) {
  Renderer& renderer = engine.renderer();
  if (!renderer.hasWindow()) return;
  const bool on = !renderer.fullscreen();
  if (renderer.setFullscreen(on)) engine.prefs().SetInt(kFullscreenKey, on ? 1 : 0);
}

}  // namespace eng
