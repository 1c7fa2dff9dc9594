#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/object/Object.h"

namespace eng {

class TweenManager;

// Names one tween or sequence for as long as the manager keeps it; a zero value names none.
struct TweenHandle {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const TweenHandle&) const = default;
};

// How a looping tween repeats its leg: from the start again, or there and back.
enum class LoopType { Restart, PingPong };

// What tweens and sequences share: handle, id, the target they are bound to and their state.
// Binding to a target means: Kill(target) stops it, and it dies silently with the target.
class Playable {
 public:
  virtual ~Playable() = default;
  Playable(const Playable&) = delete;
  Playable& operator=(const Playable&) = delete;

  TweenHandle handle() const { return handle_; }
  const std::string& id() const { return id_; }
  // The object it is bound to; null when unbound or once that object is gone.
  Object* target() const { return targetAlive() ? target_ : nullptr; }
  // Still to run: not finished, not killed, and its target (if any) alive.
  bool isActive() const { return !killed_ && !complete_ && targetAlive(); }

 protected:
  explicit Playable(TweenManager& manager) : manager_(manager) {}
  // Binds to a target; a component's game object counts as its host for Kill(gameObject).
  void bind(Object* target);
  bool targetAlive() const { return !life_ || *life_; }
  // Bound to o directly, or o is the game object of the bound component.
  bool boundTo(const Object* o) const { return o && targetAlive() && (target_ == o || host_ == o); }
  // Runs a callback that may replace itself; credit is the frame time still left after the moment
  // it stands for, given to tweens it creates so that chains do not drift.
  void fire(std::function<void()>& slot, double credit);
  void fire(std::function<void(float)>& slot, float value, double credit);

  // Top level only: one frame of dt seconds (plus any credit from its creator).
  virtual void advance(double dt) = 0;
  // Jumps to the end, applies the final state and fires completion.
  virtual void finish() = 0;

  TweenManager& manager_;
  TweenHandle handle_;
  std::string id_;
  bool killed_ = false;
  bool complete_ = false;

 private:
  friend class TweenManager;
  Object* target_ = nullptr;
  const Object* host_ = nullptr;
  std::shared_ptr<Object*> life_;
  std::int64_t born_ = -1;  // frame of creation; it first runs in the frame after
  double credit_ = 0;
};

}  // namespace eng
