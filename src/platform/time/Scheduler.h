#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/object/Component.h"

namespace eng {

// Named delayed and repeating calls of a component's operations, on scaled time.
class Scheduler {
 public:
  void Invoke(Component& target, const std::string& op, float delay);
  void InvokeRepeating(Component& target, const std::string& op, float delay, float rate);
  void CancelInvoke(Component& target, const std::string& op);
  void CancelInvoke(Component& target);
  bool IsInvoking(Component& target, const std::string& op) const;
  // The scaled time of the frame now running; delays count from it.
  void setNow(double now) { now_ = now; }
  // Fires every call that falls due by `now` (scaled seconds); each fires at most once a frame.
  void update(double now);
  void clear() { calls_.clear(); }
  size_t pending() const { return calls_.size(); }

 private:
  struct Call {
    Ref<Component> target;
    std::string op;
    double due;
    float rate;  // 0 for a single call
    std::uint64_t seq;
    bool cancelled = false;
  };
  std::vector<Call> calls_;
  double now_ = 0;
  std::uint64_t nextSeq_ = 0;
};

}  // namespace eng
