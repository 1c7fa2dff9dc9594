#pragma once
#include <cstdint>
#include <map>

#include "platform/core/Math.h"

union SDL_Event;
struct SDL_WindowEvent;
struct SDL_Keysym;

namespace eng {

class Engine;
enum class Suspension : unsigned;

// Turns window events into engine input. The mouse's left button is pointer 0; fingers are
// pointers 1 and up, except that the first finger is pointer 0 while no mouse button is down.
// Positions become screen pixels with y up from the bottom edge. Escape and Android's back are
// the back key; F11 switches between a window and the full screen; a size change resizes the
// renderer and the app's screen; a minimised or hidden window and an app sent to the background
// suspend the engine until they come back.
//
// What a platform must supply in its place (the browser's page, Android's activity): pointer
// downs, moves and ups in screen pixels with y up, one pointer id a finger (Input::pushPointer);
// the back key (Input::pushBackKey); the screen's new size (Renderer::resize, App::setScreen); the
// app going out of sight and back (Engine::setSuspended); and the window's close, which ends the loop.
class WindowInput {
 public:
  explicit WindowInput(Engine& engine) : engine_(engine) {}

  // Drains the window's event queue; false once the window was closed.
  bool poll();

 private:
  void handle(const SDL_Event& e);
  // Arrows and Tab move the highlight, Space and Enter choose with it (down and up).
  void navKey(const SDL_Keysym& key, bool down);
  void window(const SDL_WindowEvent& e);
  Vec2 fromWindow(int x, int y) const;     // window points to pixels, y up
  Vec2 fromTouch(float x, float y) const;  // 0..1 of the screen to pixels, y up
  int fingerDown(std::int64_t finger);
  // Notes that the app went out of sight for this reason, or came back; applied after the drain.
  void away(Suspension why, bool on);
  bool pointerZeroIsFinger() const;

  Engine& engine_;
  bool mouseDown_ = false;
  bool closed_ = false;
  std::map<std::int64_t, int> fingers_;  // SDL finger id to pointer id
  std::map<Suspension, bool> away_;      // this drain's news of the app's sight
};

}  // namespace eng
