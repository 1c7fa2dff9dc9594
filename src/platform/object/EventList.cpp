/*
 * Fires an event by running its scene bindings in order and then its code listeners. A binding
 * switches the object itself, messages its components or calls one component type; a lost target
 * or receiver is logged and the rest still run.
 */
#include "platform/object/EventList.h"

#include "platform/core/Log.h"
#include "platform/object/GameObject.h"

namespace eng {

void EventList::Invoke() {
  const auto bound = bindings;  // an action may change this list
  for (const EventBinding& b : bound) {
    GameObject* target = b.target.get();
    if (!target) {
      Log::error("event " + b.op + " has lost its target");
      continue;
    }
    if (!b.component && b.op == "SetActive") {
      // An argument that is not a bool counts as false and deactivates the target.
      target->SetActive(std::holds_alternative<bool>(b.arg) && std::get<bool>(b.arg));
      continue;
    }
    if (!b.component) {
      target->SendMessage(b.op, b.arg);
      continue;
    }
    Component* c = target->GetComponent(*b.component);
    const OpInfo* op = c ? c->typeInfo().findOp(b.op) : nullptr;
    if (op) op->call(*c, b.arg);
    else Log::error("event " + b.op + " has no receiver on " + target->name());
  }
  const auto listeners = listeners_;
  for (const auto& fn : listeners) fn();
}

}  // namespace eng
