/*
 * Holds a scene object's components and works out its active and persistent state by walking up
 * the transform parents. Active changes go through the world. Both ways of adding a component end
 * in attach, which sets the owner before any hook runs.
 */
#include "platform/object/GameObject.h"

#include "platform/core/Log.h"
#include "platform/object/World.h"

namespace eng {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->gameObject().activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool on) { world_->setActive(*this, on); }

bool GameObject::persistent() const {
  // Only the root's flag counts; a child's own flag is not consulted.
  const Transform* t = &transform_;
  while (t->parent()) t = t->parent();
  return t->gameObject().persistent_;
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
  for (auto& c : components_)
    if (c->typeInfo().isA(type)) return c.get();
  return nullptr;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
  auto c = type.create();
  if (!c) return nullptr;
  Component* raw = c.get();
  attach(std::move(c));
  return raw;
}

void GameObject::attach(std::unique_ptr<Component> c) {
  c->owner_ = this;
  if (c->drawRole() != DrawRole::None) ++drawParts_;
  components_.push_back(std::move(c));
  if (constructed_) {
    // Refers to the component itself, not its list slot, so it stays valid if a hook adds
    // components and the list reallocates.
    Component& added = *components_.back();
    added.OnLoaded();
    if (activeInHierarchy()) {
      added.awoken_ = true;
      added.Awake();
      // Awake may have disabled the component or deactivated the object, so both are checked again
      // before it goes live.
      if (added.enabled_ && activeInHierarchy()) world_->goLive(added);
    }
  }
}

void GameObject::SendMessage(const std::string& op, const Arg& arg) {
  bool received = false;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (const OpInfo* info = c.typeInfo().findOp(op)) {
      received = true;
      info->call(c, arg);
    }
  }
  if (!received) Log::error("SendMessage " + op + " has no receiver on " + name_);
}

}  // namespace eng
