/*
 * Translates SDL events into the engine's pointers, keys, screen size and suspensions. The game
 * loop calls poll() before each frame; it drains the queue through handle(), which pushes input
 * straight to the engine but only notes changes of visibility in `away_`, applied once the queue
 * is empty. Mouse and fingers share one set of pointer ids, and `mouseDown_` and `fingers_`
 * together decide who holds pointer 0, so that a press by one doesn't mix with the other's.
 */
#include "platform/runner/loop/WindowInput.h"

#include <SDL.h>

#include <set>

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/render/WindowMode.h"
#include "platform/services/App.h"

namespace eng {

bool WindowInput::poll() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
  // Only the last word of each kind counts: a window that opens sends hidden and shown at once.
  for (const auto& [why, on] : away_) engine_.setSuspended(why, on);
  // Old news must not be applied again at the next poll: it would override a suspension set
  // elsewhere since, such as the one GameLoop::pageVisibility sets.
  away_.clear();
  return !closed_;
}

// A later notice for the same reason overwrites the earlier one, while different reasons stay
// separate: being restored doesn't undo being hidden.
void WindowInput::away(Suspension why, bool on) { away_[why] = on; }

bool WindowInput::pointerZeroIsFinger() const {
  for (const auto& [finger, id] : fingers_)
    if (id == 0) return true;
  return false;
}

// Gives the finger the lowest free id, starting at 1 while the mouse holds pointer 0. With fingers
// on 0 and 1, lifting the first frees 0 for the next finger to land; the other keeps 1 throughout.
int WindowInput::fingerDown(std::int64_t finger) {
  std::set<int> used;
  for (const auto& [f, id] : fingers_) used.insert(id);
  int id = mouseDown_ || used.count(0) ? 1 : 0;
  while (used.count(id)) ++id;
  fingers_[finger] = id;
  return id;
}

Vec2 WindowInput::fromWindow(int x, int y) const {
  // Mouse events come in window points; a high-density screen has more pixels than points.
  int ww = 0, wh = 0;
  SDL_GetWindowSize(engine_.renderer().window(), &ww, &wh);
  // A window of 800 by 600 points drawn at 1600 by 1200 pixels has scale 2, so the point (100, 50)
  // becomes (200, 1100). A window size of zero falls back to scale 1 rather than dividing by it.
  const float sx = ww > 0 ? static_cast<float>(engine_.renderer().width()) / ww : 1.f;
  const float sy = wh > 0 ? static_cast<float>(engine_.renderer().height()) / wh : 1.f;
  return {x * sx, engine_.renderer().height() - y * sy};
}

Vec2 WindowInput::fromTouch(float x, float y) const {
  // Touch positions are fractions of the window, so no point-to-pixel scale is needed: (0.25,
  // 0.25) at 1600 by 1200 is (400, 900).
  return {x * engine_.renderer().width(), (1 - y) * engine_.renderer().height()};
}

void WindowInput::window(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      int w = e.data1, h = e.data2;
      // The event's size is in window points, so the renderer's output size in pixels replaces it;
      // the event's numbers stand only when the window has no renderer.
      if (SDL_Renderer* r = SDL_GetRenderer(engine_.renderer().window())) SDL_GetRendererOutputSize(r, &w, &h);
      engine_.renderer().resize(w, h);
      engine_.app().setScreen(w, h);
      break;
    }
    case SDL_WINDOWEVENT_MINIMIZED:
      away(Suspension::Minimised, true);
      break;
    // Un-minimising may come back maximised, which some window systems report instead of restored.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      away(Suspension::Minimised, false);
      break;
    case SDL_WINDOWEVENT_HIDDEN:
      away(Suspension::Hidden, true);
      break;
    case SDL_WINDOWEVENT_SHOWN:
      away(Suspension::Hidden, false);
      break;
    default:
      break;
  }
}

// Choose is passed on at both press and release, so how long it is held can be told; the moves act
// on the press alone, and their release is dropped.
void WindowInput::navKey(const SDL_Keysym& key, bool down) {
  Input& in = engine_.input();
  switch (key.scancode) {
    case SDL_SCANCODE_SPACE:
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      in.pushNavKey(NavKey::Choose, down);
      break;
    case SDL_SCANCODE_TAB:
      if (down) in.pushNavKey((key.mod & KMOD_SHIFT) ? NavKey::Previous : NavKey::Next, true);
      break;
    case SDL_SCANCODE_RIGHT:
    case SDL_SCANCODE_DOWN:
      if (down) in.pushNavKey(NavKey::Next, true);
      break;
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_UP:
      if (down) in.pushNavKey(NavKey::Previous, true);
      break;
    default:
      break;
  }
}

void WindowInput::handle(const SDL_Event& e) {
  Input& in = engine_.input();
  switch (e.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_KEYDOWN:
      // Key repeats are dropped, so holding a key counts as one press and F11 doesn't flip the
      // window mode back and forth.
      if (e.key.repeat) break;
      if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK)
        in.pushBackKey();
      if (e.key.keysym.scancode == SDL_SCANCODE_F11) WindowMode::toggle(engine_);
      navKey(e.key.keysym, true);
      break;
    case SDL_KEYUP:
      navKey(e.key.keysym, false);
      break;
    case SDL_WINDOWEVENT:
      window(e.window);
      break;
    // A phone sends the app away and back; the "will" and "did" notices come in pairs.
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      away(Suspension::Background, true);
      break;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      away(Suspension::Background, false);
      break;
    case SDL_MOUSEBUTTONDOWN:
      // SDL also reports touches as mouse events under SDL_TOUCH_MOUSEID; taking those would press
      // twice for one finger. A real mouse is refused too while a finger holds pointer 0.
      if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID || pointerZeroIsFinger()) break;
      mouseDown_ = true;
      in.pushPointer(PointerPhase::Down, 0, fromWindow(e.button.x, e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      // A release counts only if its press was accepted, so a press refused above sends no stray
      // Up.
      if (e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
      mouseDown_ = false;
      in.pushPointer(PointerPhase::Up, 0, fromWindow(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      // Sent while the button is up too: the event system needs it for hovering.
      if (e.motion.which == SDL_TOUCH_MOUSEID || pointerZeroIsFinger()) break;
      in.pushPointer(PointerPhase::Move, 0, fromWindow(e.motion.x, e.motion.y));
      break;
    case SDL_FINGERDOWN:
      in.pushPointer(PointerPhase::Down, fingerDown(e.tfinger.fingerId), fromTouch(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      // Motion of a finger with no recorded press is ignored, since it has no pointer id.
      if (auto it = fingers_.find(e.tfinger.fingerId); it != fingers_.end())
        in.pushPointer(PointerPhase::Move, it->second, fromTouch(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (auto it = fingers_.find(e.tfinger.fingerId); it != fingers_.end()) {
        in.pushPointer(PointerPhase::Up, it->second, fromTouch(e.tfinger.x, e.tfinger.y));
        // Erasing comes after the push, which still reads the id through `it`; from here the id is
        // free for another finger.
        fingers_.erase(it);
      }
      break;
    default:
      break;
  }
}

}  // namespace eng
