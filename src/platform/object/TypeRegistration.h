/*
 * Holds the parts of type registration that need GameObject complete: the factory, the conversion
 * of a loosely typed argument to an operation's parameter, and the macro that builds a record. A
 * record is built on the first staticType() call, which asks for the base's record first, so a
 * base is registered before its derived types. The macro's namespace-scope reference makes that
 * call at start-up.
 */
#pragma once
// Included only by source files that define a component's reflection record.
#include "platform/object/GameObject.h"
#include "platform/object/TypeInfo.h"

namespace eng {

// A class that is abstract or has no default constructor gets an empty factory, so creatable() is
// false and create() gives null.
template <class C>
std::function<std::unique_ptr<Component>()> factoryOf() {
  if constexpr (std::is_abstract_v<C> || !std::is_default_constructible_v<C>) return nullptr;
  else return [] { return std::unique_ptr<Component>(new C()); };
}

// A mismatched argument yields false, zero, empty text or null instead of throwing. An int widens
// to a float parameter (3 gives 3.f), but a float sent to an int parameter gives 0, not a rounded
// value.
template <class C>
template <class P>
P TypeBuilder<C>::argAs(const Arg& a) {
  if constexpr (std::is_same_v<P, bool>) return std::holds_alternative<bool>(a) && std::get<bool>(a);
  else if constexpr (std::is_integral_v<P> || std::is_enum_v<P>)
    return static_cast<P>(std::holds_alternative<int>(a) ? std::get<int>(a) : 0);
  else if constexpr (std::is_floating_point_v<P>)
    return std::holds_alternative<float>(a) ? std::get<float>(a)
           : std::holds_alternative<int>(a) ? static_cast<float>(std::get<int>(a))
                                            : 0.f;
  else if constexpr (std::is_same_v<P, std::string>)
    return std::holds_alternative<std::string>(a) ? std::get<std::string>(a) : std::string();
  else if constexpr (std::is_same_v<P, GameObject*>) {
    if (auto* o = std::get_if<GameObject*>(&a)) return *o;
    // A component stands for the object it sits on.
    if (auto* c = std::get_if<Component*>(&a)) return *c ? &(*c)->gameObject() : nullptr;
    return nullptr;
  } else {
    using T = std::remove_pointer_t<P>;
    // A component of another class gives null here; its object is not searched for a T. That
    // search is made when the argument is an object.
    if (auto* c = std::get_if<Component*>(&a)) return dynamic_cast<T*>(*c);
    if (auto* o = std::get_if<GameObject*>(&a)) return *o ? (*o)->template GetComponent<T>() : nullptr;
    return nullptr;
  }
}

}  // namespace eng

// Defines Class::staticType() with its name, base class and factory; the braces that follow are
// the body that declares its fields and operations, one `b.field(...)` or `b.op(...)` a line:
//   ENG_TYPE(Hammer, eng::Behaviour) { b.field("speed", &Hammer::speed); }
// Registers the type at start-up.
#define ENG_TYPE(Class, Base)                                                            \
  const eng::TypeInfo& Class::staticType() {                                             \
    static eng::TypeInfo* info = [] {                                                    \
      auto* t = new eng::TypeInfo(#Class, &Base::staticType(), eng::factoryOf<Class>()); \
      eng::TypeBuilder<Class> b(*t);                                                     \
      describeType(b);                                                                   \
      return t;                                                                          \
    }();                                                                                 \
    return *info;                                                                        \
  }                                                                                      \
  namespace {                                                                            \
  [[maybe_unused]] const eng::TypeInfo& registered_##Class = Class::staticType();        \
  }                                                                                      \
  void Class::describeType([[maybe_unused]] eng::TypeBuilder<Class>& b)
