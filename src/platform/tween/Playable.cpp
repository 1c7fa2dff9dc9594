/*
 * Binds a tween or sequence to its target and runs its callbacks with the frame's spare time lent
 * to the manager.
 */
#include "platform/tween/Playable.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace eng {

void Playable::bind(Object* target) {
  target_ = target;
  // Without a target there is no token, which targetAlive reads as alive.
  life_ = target ? target->lifeToken() : nullptr;
  host_ = target;
  if (auto* c = dynamic_cast<Component*>(target)) host_ = &c->gameObject();
}

void Playable::fire(std::function<void()>& slot, double credit) {
  if (!slot) return;
  // Held aside while it runs: the callback may replace its own slot without destroying itself.
  std::function<void()> fn;
  fn.swap(slot);
  // Saved and restored because a callback can lead to another fire inside this one.
  const double saved = manager_.credit_;
  manager_.credit_ = std::max(0.0, credit);
  fn();
  manager_.credit_ = saved;
  // Put back only if the callback left the slot empty; a replacement it set wins.
  if (!slot) slot.swap(fn);
}

void Playable::fire(std::function<void(float)>& slot, float value, double credit) {
  if (!slot) return;
  std::function<void(float)> fn;
  fn.swap(slot);
  const double saved = manager_.credit_;
  manager_.credit_ = std::max(0.0, credit);
  fn(value);
  manager_.credit_ = saved;
  if (!slot) slot.swap(fn);
}

}  // namespace eng
