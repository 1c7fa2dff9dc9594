#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace eng {

enum class PointerPhase { Down, Move, Up };

// One raw pointer change: screen pixels with y up from the bottom edge.
struct PointerInput {
  PointerPhase phase;
  int id;  // 0 for the mouse or the first finger
  Vec2 position;
};

// Input state of this frame and the queue of raw input that the frame will dispatch.
// The runner feeds it from the window; scripts and tests feed it directly.
class Input {
 public:
  // Queues a change for the next frame; a move of a pointer whose latest queued change is a move
  // replaces that one's position (at most one move a pointer between its presses and lifts).
  void pushPointer(PointerPhase phase, int id, Vec2 position);
  void pushBackKey();

  // Told of each change as it is queued (before moves merge) and of each back key: a session's
  // recording listens here. One observer at a time; an empty function stops the telling.
  void setPointerObserver(std::function<void(const PointerInput&)> observer) { pointerObserver_ = std::move(observer); }
  void setBackKeyObserver(std::function<void()> observer) { backKeyObserver_ = std::move(observer); }

  // Engine side: moves the queue into this frame's state.
  std::vector<PointerInput> beginFrame();

  // The first pointer's position (the finger, or the mouse), y up.
  Vec2 pointerPosition() const { return position_; }
  bool pointerHeld() const { return held_; }
  // The back key (Escape, Android's back) went down this frame.
  bool backPressed() const { return back_; }
  // A panel that answers the back key takes it, so that nothing under it answers it too.
  void takeBack() { back_ = false; }

 private:
  std::vector<PointerInput> queue_;
  bool backQueued_ = false, back_ = false, held_ = false;
  Vec2 position_;
  std::function<void(const PointerInput&)> pointerObserver_;
  std::function<void()> backKeyObserver_;
};

}  // namespace eng
