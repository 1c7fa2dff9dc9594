#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <vector>

#include "platform/object/Component.h"

namespace eng {

// Awaitables of a routine: wait scaled seconds, the next frame, or the end of this frame.
struct WaitForSeconds {
  float seconds;
};
struct NextFrame {};
struct WaitForEndOfFrame {};

// A routine: a C++20 coroutine run by the engine's Routines on the main thread.
// Write `eng::Routine Fade() { co_await eng::WaitForSeconds{0.4f}; ... }` and start it with
// Behaviour::StartCoroutine.
class Routine {
 public:
  enum class Wait { None, Seconds, NextFrame, EndOfFrame };
  struct promise_type {
    Wait wait = Wait::None;
    double remaining = 0;
    double carry = 0;  // overshoot of the wait just ended, so chained waits keep exact time
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
    std::suspend_always await_transform(WaitForSeconds w) {
      wait = Wait::Seconds;
      remaining = w.seconds - carry;
      carry = 0;
      return {};
    }
    std::suspend_always await_transform(NextFrame) {
      wait = Wait::NextFrame;
      carry = 0;
      return {};
    }
    std::suspend_always await_transform(WaitForEndOfFrame) {
      wait = Wait::EndOfFrame;
      carry = 0;
      return {};
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();
  Handle release() {
    Handle h = h_;
    h_ = nullptr;
    return h;
  }

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

// Runs routines, each bound to the component that started it. Seconds and frame waits follow
// scaled time and stand still while the time scale is 0; end-of-frame waits resume every frame.
class Routines {
 public:
  ~Routines();
  // Runs the routine up to its first wait at once; returns an id for Stop.
  std::uint64_t Start(Component& owner, Routine r);
  // The frame now running: a routine never resumes from a seconds wait in the frame it started.
  void beginFrame(std::int64_t frame) { frame_ = frame; }
  void Stop(std::uint64_t id);
  void StopAll(Component& owner);
  void update(float scaledDt, bool timeStopped);
  void endOfFrame();
  size_t running() const { return items_.size(); }
  void clear();

 private:
  struct Item {
    std::uint64_t id;
    Ref<Component> owner;
    Routine::Handle handle;
    std::int64_t born;
    bool stopped = false;
  };
  void resume(Item& it);
  void sweep();

  std::vector<Item> items_;
  std::uint64_t nextId_ = 1;
  std::int64_t frame_ = 0;
};

}  // namespace eng
