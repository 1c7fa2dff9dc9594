/*
 * Keeps one process-wide map from name to type record, which each record joins in its constructor,
 * and answers lookups by walking from a record up its base chain. A derived type's field or
 * operation therefore hides a base's one of the same name.
 */
#include "platform/object/TypeInfo.h"

#include <cstdio>
#include <cstdlib>

#include "platform/object/Component.h"

namespace eng {

namespace {
// A function-local static is built on first use, so records constructed during start-up in other
// source files find the map ready whatever the order of initialization.
std::map<std::string, const TypeInfo*>& registry() {
  static std::map<std::string, const TypeInfo*> r;
  return r;
}
}  // namespace

TypeInfo::TypeInfo(std::string name, const TypeInfo* base, std::function<std::unique_ptr<Component>()> factory)
    : name_(std::move(name)), base_(base), factory_(std::move(factory)) {
  auto [it, fresh] = registry().emplace(name_, this);
  if (!fresh) {
    std::fprintf(stderr, "two component types are named %s\n", name_.c_str());
    std::abort();
  }
}

std::unique_ptr<Component> TypeInfo::create() const { return factory_ ? factory_() : nullptr; }

bool TypeInfo::isA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base_)
    if (t == &other) return true;
  return false;
}

// The result points into a record's field vector, so a later addField on that record may leave it
// dangling.
const FieldInfo* TypeInfo::findField(const std::string& name) const {
  for (const TypeInfo* t = this; t; t = t->base_)
    for (const FieldInfo& f : t->fields_)
      if (f.name == name) return &f;
  return nullptr;
}

const OpInfo* TypeInfo::findOp(const std::string& name) const {
  for (const TypeInfo* t = this; t; t = t->base_) {
    auto it = t->ops_.find(name);
    if (it != t->ops_.end()) return &it->second;
  }
  return nullptr;
}

const TypeInfo* TypeInfo::find(const std::string& name) {
  auto it = registry().find(name);
  return it == registry().end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeInfo::all() {
  std::vector<const TypeInfo*> out;
  // Map order makes the list sorted by name, independent of registration order.
  for (auto& [n, t] : registry()) out.push_back(t);
  return out;
}

}  // namespace eng
