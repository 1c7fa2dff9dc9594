#include "platform/input/Input.h"

namespace eng {

void Input::pushPointer(PointerPhase phase, int id, Vec2 position, bool byKey) {
  if (pointerObserver_) pointerObserver_({phase, id, position, byKey});
  // Moves of one pointer within a frame merge into one at the latest position, so that what
  // follows a drag (rubbing, stirring) advances with game time, not with the device's event rate.
  for (auto it = queue_.rbegin(); phase == PointerPhase::Move && it != queue_.rend(); ++it) {
    if (it->id != id) continue;
    if (it->phase == PointerPhase::Move) {
      it->position = position;
      return;
    }
    break;
  }
  queue_.push_back({phase, id, position, byKey});
}

void Input::pushNavKey(NavKey key, bool down) { navKeys_.push_back({key, down}); }

std::vector<NavKeyInput> Input::takeNavKeys() {
  std::vector<NavKeyInput> keys;
  keys.swap(navKeys_);
  return keys;
}

bool Input::pressQueued() const {
  for (const PointerInput& p : queue_)
    if (p.phase == PointerPhase::Down && !p.byKey) return true;
  return false;
}

void Input::pushBackKey() {
  backQueued_ = true;
  if (backKeyObserver_) backKeyObserver_();
}

std::vector<PointerInput> Input::beginFrame() {
  back_ = backQueued_;
  backQueued_ = false;
  std::vector<PointerInput> q;
  q.swap(queue_);
  for (const PointerInput& p : q) {
    if (p.id != 0) continue;
    position_ = p.position;
    if (p.phase == PointerPhase::Down) held_ = true;
    if (p.phase == PointerPhase::Up) held_ = false;
  }
  return q;
}

}  // namespace eng
