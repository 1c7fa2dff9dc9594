/*
 * Keeps a flat list of named calls with due times and, once a frame, fires those that have fallen
 * due, ordered by due time and then by request. Delays count from now_, which both setNow and
 * update set. Cancelling only marks an entry, and update erases marked entries at its end, so an
 * operation may cancel calls or add new ones while it is being fired.
 */
#include "platform/time/Scheduler.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/object/GameObject.h"

namespace eng {

void Scheduler::Invoke(Component& target, const std::string& op, float delay) {
  calls_.push_back({&target, op, now_ + std::max(0.f, delay), 0.f, nextSeq_++});
}

void Scheduler::InvokeRepeating(Component& target, const std::string& op, float delay, float rate) {
  // The floor keeps rate above 0, because a rate of 0 marks a single call.
  calls_.push_back({&target, op, now_ + std::max(0.f, delay), std::max(rate, 0.0001f), nextSeq_++});
}

void Scheduler::CancelInvoke(Component& target, const std::string& op) {
  for (Call& c : calls_)
    if (c.target.get() == &target && c.op == op) c.cancelled = true;
}

void Scheduler::CancelInvoke(Component& target) {
  for (Call& c : calls_)
    if (c.target.get() == &target) c.cancelled = true;
}

bool Scheduler::IsInvoking(Component& target, const std::string& op) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return !c.cancelled && c.target.get() == &target && c.op == op; });
}

void Scheduler::update(double now) {
  now_ = now;
  const std::uint64_t horizon = nextSeq_;  // calls made while firing wait for a later frame
  std::vector<std::uint64_t> fired;
  for (;;) {
    Call* next = nullptr;
    for (Call& c : calls_) {
      if (c.cancelled || c.seq >= horizon || c.due > now) continue;
      if (std::find(fired.begin(), fired.end(), c.seq) != fired.end()) continue;
      if (!next || c.due < next->due || (c.due == next->due && c.seq < next->seq)) next = &c;
    }
    if (!next) break;
    fired.push_back(next->seq);
    // Target and name are copied out because the operation may add calls, which can reallocate
    // calls_ and leave next dangling.
    Component* target = next->target.get();
    const std::string op = next->op;
    // The next due time counts from the old one, not from now, so a late repeat keeps its beat:
    // due at 1.0 with rate 0.5 and fired at 1.2, it is next due at 1.5.
    if (next->rate > 0) next->due += next->rate;
    else next->cancelled = true;
    if (!target) continue;
    if (const OpInfo* info = target->typeInfo().findOp(op)) info->call(*target, {});
    else Log::error("Invoke " + op + " has no receiver on " + target->name());
  }
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.cancelled || !c.target; }),
               calls_.end());
}

}  // namespace eng
