/*
 * Owns coroutine frames and resumes them as their waits end. Start runs a routine to its first
 * wait and keeps it if unfinished; update then serves seconds and next-frame waits, endOfFrame the
 * end-of-frame ones. Stopping only marks an item, and sweep destroys marked or ownerless ones
 * after the pass, so a routine resumed by a pass may stop itself.
 */
#include "platform/time/Routine.h"

#include <algorithm>

namespace eng {

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

Routines::~Routines() { clear(); }

void Routines::clear() {
  for (Item& it : items_)
    if (it.handle) it.handle.destroy();
  items_.clear();
}

std::uint64_t Routines::Start(Component& owner, Routine r) {
  const std::uint64_t id = nextId_++;
  Item it{id, &owner, r.release(), frame_};
  it.handle.resume();
  if (it.handle.done()) {
    it.handle.destroy();
    return id;
  }
  items_.push_back(it);
  return id;
}

void Routines::Stop(std::uint64_t id) {
  for (Item& it : items_)
    if (it.id == id) it.stopped = true;
}

void Routines::StopAll(Component& owner) {
  for (Item& it : items_)
    if (it.owner.get() == &owner) it.stopped = true;
}

void Routines::resume(Item& it) {
  Routine::Handle h = it.handle;
  h.promise().wait = Routine::Wait::None;
  h.resume();
  if (h.done()) it.stopped = true;
}

void Routines::update(float scaledDt, bool timeStopped) {
  if (timeStopped) return;
  const size_t count = items_.size();  // routines started now wait for the next frame
  for (size_t i = 0; i < count; ++i) {
    if (items_[i].stopped || !items_[i].owner || items_[i].born == frame_) continue;
    auto& p = items_[i].handle.promise();
    if (p.wait == Routine::Wait::Seconds) {
      p.remaining -= scaledDt;
      if (p.remaining > 1e-9) continue;
      // With a wait of 0.5 and frames of 0.375, remaining goes to 0.125, then -0.25; carry is
      // 0.25, so a following wait of 0.5 starts at 0.25.
      p.carry = -p.remaining;
    } else if (p.wait != Routine::Wait::NextFrame) {
      continue;
    }
    // The resumed routine may call Start and make items_ reallocate, so a copy is passed and the
    // entry is found again by index.
    Item copy = items_[i];
    resume(copy);
    items_[i].stopped = items_[i].stopped || copy.stopped;
  }
  sweep();
}

void Routines::endOfFrame() {
  const size_t count = items_.size();
  for (size_t i = 0; i < count; ++i) {
    // Unlike update, this does not check born, so a routine can resume here in the frame it
    // started.
    if (items_[i].stopped || !items_[i].owner) continue;
    if (items_[i].handle.promise().wait != Routine::Wait::EndOfFrame) continue;
    Item copy = items_[i];
    resume(copy);
    items_[i].stopped = items_[i].stopped || copy.stopped;
  }
  sweep();
}

void Routines::sweep() {
  auto dead = [](const Item& it) { return it.stopped || !it.owner; };
  for (Item& it : items_)
    if (dead(it) && it.handle) {
      it.handle.destroy();
      it.handle = nullptr;
    }
  items_.erase(std::remove_if(items_.begin(), items_.end(), [](const Item& it) { return !it.handle; }), items_.end());
}

}  // namespace eng
