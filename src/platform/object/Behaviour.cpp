/*
 * Forwards delayed calls to the engine's Scheduler and coroutines to its Routines, passing this
 * component along as the one they are bound to. Both services are reached through the owning
 * object, so the component must be attached before any of these calls.
 */
#include "platform/object/Behaviour.h"

#include "platform/object/TypeRegistration.h"
#include "platform/time/Scheduler.h"

namespace eng {

ENG_TYPE(Behaviour, Component) {}

void Behaviour::Invoke(const std::string& op, float delay) { scheduler().Invoke(*this, op, delay); }

void Behaviour::InvokeRepeating(const std::string& op, float delay, float rate) {
  scheduler().InvokeRepeating(*this, op, delay, rate);
}

void Behaviour::CancelInvoke(const std::string& op) { scheduler().CancelInvoke(*this, op); }

void Behaviour::CancelInvoke() { scheduler().CancelInvoke(*this); }

bool Behaviour::IsInvoking(const std::string& op) const {
  return scheduler().IsInvoking(const_cast<Behaviour&>(*this), op);
}

std::uint64_t Behaviour::StartCoroutine(Routine r) { return routines().Start(*this, std::move(r)); }

}  // namespace eng
