#pragma once
#include <cstdint>
#include <string>

#include "platform/object/Component.h"
#include "platform/time/Routine.h"

namespace eng {

// Base of game behaviours: named delayed calls and routines bound to this component.
class Behaviour : public Component {
  ENG_COMPONENT(Behaviour)
 public:
  void Invoke(const std::string& op, float delay);
  void InvokeRepeating(const std::string& op, float delay, float rate);
  void CancelInvoke(const std::string& op);
  void CancelInvoke();
  bool IsInvoking(const std::string& op) const;

  std::uint64_t StartCoroutine(Routine r);
};

}  // namespace eng
