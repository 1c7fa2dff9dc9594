/*
 * Answers a component's basic questions from its owning object and leaves enabling to the world.
 * The owner is null until the object attaches the component, so constructors must not use these
 * calls.
 */
#include "platform/object/Component.h"

#include "platform/object/GameObject.h"
#include "platform/object/World.h"

namespace eng {

const TypeInfo& Component::staticType() {
  static TypeInfo info("Component", nullptr, nullptr);
  return info;
}

Transform& Component::transform() const { return owner_->transform(); }

const std::string& Component::name() const { return owner_->name(); }

void Component::setEnabled(bool on) { owner_->world().setEnabled(*this, on); }

bool Component::isActiveAndEnabled() const { return live_; }

}  // namespace eng
