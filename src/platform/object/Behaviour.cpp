#include "platform/object/Behaviour.h"

#include "platform/Engine.h"
#include "platform/object/TypeRegistration.h"
#include "platform/time/Scheduler.h"

namespace eng {

ENG_TYPE(Behaviour, Component) {}

void Behaviour::Invoke(const std::string& op, float delay) { Engine::current().scheduler().Invoke(*this, op, delay); }

void Behaviour::InvokeRepeating(const std::string& op, float delay, float rate) {
  Engine::current().scheduler().InvokeRepeating(*this, op, delay, rate);
}

void Behaviour::CancelInvoke(const std::string& op) { Engine::current().scheduler().CancelInvoke(*this, op); }

void Behaviour::CancelInvoke() { Engine::current().scheduler().CancelInvoke(*this); }

bool Behaviour::IsInvoking(const std::string& op) const {
  return Engine::current().scheduler().IsInvoking(const_cast<Behaviour&>(*this), op);
}

std::uint64_t Behaviour::StartCoroutine(Routine r) { return Engine::current().routines().Start(*this, std::move(r)); }

void Behaviour::StopCoroutine(std::uint64_t id) { Engine::current().routines().Stop(id); }

void Behaviour::StopAllCoroutines() { Engine::current().routines().StopAll(*this); }

}  // namespace eng
