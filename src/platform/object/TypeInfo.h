#pragma once
#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/object/Object.h"
#include "platform/object/Value.h"

namespace eng {

class Component;
class TypeInfo;

// Checks the text of a String field that holds data of its own (an animator's clips): the reason
// it is refused, or nothing; adds the sprite paths it names, which must exist.
using TextCheck = std::function<std::optional<std::string>(const std::string& text, std::vector<std::string>& sprites)>;
// Checks the children of the object an Object field names (their names, in order): the reason the
// reference is refused, or nothing.
using ChildrenCheck = std::function<std::optional<std::string>(const std::vector<std::string>& childNames)>;

// The numbers a field's C++ type holds (a list's: its elements'), so that scene data that does not
// fit is refused instead of wrapping round or turning infinite.
struct NumberLimits {
  long long lowest = std::numeric_limits<long long>::lowest();  // Int, IntList, Enum
  long long highest = std::numeric_limits<long long>::max();
  double largest = std::numeric_limits<double>::max();  // Float, FloatList: the largest size either way
};

// One field that scene data may set on a component.
struct FieldInfo {
  std::string name;
  FieldKind kind;
  const TypeInfo* refType = nullptr;   // for Component and ComponentList
  std::vector<std::string> enumNames;  // for Enum: index = value
  std::function<void(Component&, FieldValue&&)> set;
  TextCheck check;              // String fields only; none for plain text
  bool namesScene = false;      // String fields only: the text is a scene name, which must have a file
  ChildrenCheck childrenCheck;  // Object fields only; none takes any object
  NumberLimits limits;          // number fields and lists only
  bool required = false;        // a scene must set it: not null, and a text or list not empty
};

// One named operation: reachable by messages, delayed calls and scene bindings.
struct OpInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  const TypeInfo* argType = nullptr;  // for Component arguments
  std::function<void(Component&, const Arg&)> call;
};

// Reflection record of a component class: name, base, factory, fields and operations.
class TypeInfo {
 public:
  TypeInfo(std::string name, const TypeInfo* base, std::function<std::unique_ptr<Component>()> factory);

  const std::string& name() const { return name_; }
  const TypeInfo* base() const { return base_; }
  bool isA(const TypeInfo& other) const;
  std::unique_ptr<Component> create() const;
  bool creatable() const { return static_cast<bool>(factory_); }

  const FieldInfo* findField(const std::string& name) const;
  const OpInfo* findOp(const std::string& name) const;
  const std::vector<FieldInfo>& ownFields() const { return fields_; }

  void addField(FieldInfo f) { fields_.push_back(std::move(f)); }
  FieldInfo& lastField() { return fields_.back(); }
  void addOp(OpInfo o) { ops_.emplace(o.name, std::move(o)); }

  static const TypeInfo* find(const std::string& name);
  static std::vector<const TypeInfo*> all();

 private:
  std::string name_;
  const TypeInfo* base_;
  std::function<std::unique_ptr<Component>()> factory_;
  std::vector<FieldInfo> fields_;
  std::map<std::string, OpInfo> ops_;
};

namespace detail {
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using type = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
  using type = T;
};
}  // namespace detail

// Declares fields and operations of class C once, for loading, validation and dispatch.
template <class C>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // A member of C or of one of its bases (a base's field under a name of C's own).
  template <class M, class Owner>
  requires std::is_base_of_v<Owner, C> TypeBuilder& field(const char* name, M Owner::*member,
                                                          std::vector<std::string> enumNames = {}) {
    FieldInfo f{name, kindOf<M>(), refTypeOf<M>(), std::move(enumNames), nullptr, nullptr, false, nullptr, {}};
    if constexpr (detail::IsVector<M>::value) f.limits = limitsOf<typename detail::IsVector<M>::type>();
    else f.limits = limitsOf<M>();
    f.set = [member](Component& c, FieldValue&& v) { assign(static_cast<C&>(c).*member, std::move(v)); };
    info_.addField(std::move(f));
    return *this;
  }
  // Marks the field declared just before as a scene name: `b.field(...).namesScene()`; an empty
  // text names none.
  TypeBuilder& namesScene() {
    info_.lastField().namesScene = true;
    return *this;
  }
  // Marks the field declared just before as one its component cannot work without, so that a scene
  // that leaves it unset, null or empty is refused: `b.field(...).required()`.
  TypeBuilder& required() {
    info_.lastField().required = true;
    return *this;
  }
  // Gives the Object field declared just before a check of the named object's children.
  TypeBuilder& checkedChildren(ChildrenCheck check) {
    info_.lastField().childrenCheck = std::move(check);
    return *this;
  }
  // Bounds the number field declared just before to `most` (a float's size either way), for
  // counts and rates whose every unit costs memory: `b.field(...).atMost(10000)`.
  TypeBuilder& atMost(long long most) {
    NumberLimits& l = info_.lastField().limits;
    l.highest = std::min(l.highest, most);
    l.largest = std::min(l.largest, static_cast<double>(most));
    return *this;
  }
  // Gives the field declared just before a check of its text: `b.field(...).checked(fn)`.
  TypeBuilder& checked(TextCheck check) {
    info_.lastField().check = std::move(check);
    return *this;
  }

  TypeBuilder& op(const char* name, void (C::*fn)()) {
    info_.addOp({name, ArgKind::None, nullptr, [fn](Component& c, const Arg&) { (static_cast<C&>(c).*fn)(); }});
    return *this;
  }
  template <class A>
  TypeBuilder& op(const char* name, void (C::*fn)(A)) {
    using P = std::remove_cvref_t<A>;
    OpInfo o{name, argKindOf<P>(), nullptr, nullptr};
    if constexpr (std::is_pointer_v<P> && std::is_base_of_v<Component, std::remove_pointer_t<P>>)
      o.argType = &std::remove_pointer_t<P>::staticType();
    o.call = [fn](Component& c, const Arg& a) { (static_cast<C&>(c).*fn)(argAs<P>(a)); };
    info_.addOp(std::move(o));
    return *this;
  }

 private:
  template <class M>
  static constexpr FieldKind kindOf() {
    if constexpr (std::is_same_v<M, bool>) return FieldKind::Bool;
    else if constexpr (std::is_enum_v<M>) return FieldKind::Enum;
    else if constexpr (std::is_integral_v<M>) return FieldKind::Int;
    else if constexpr (std::is_floating_point_v<M>) return FieldKind::Float;
    else if constexpr (std::is_same_v<M, std::string>) return FieldKind::String;
    else if constexpr (std::is_same_v<M, Vec2>) return FieldKind::Vec2;
    else if constexpr (std::is_same_v<M, Vec3>) return FieldKind::Vec3;
    else if constexpr (std::is_same_v<M, Color>) return FieldKind::Color;
    else if constexpr (std::is_same_v<M, SpritePtr>) return FieldKind::Sprite;
    else if constexpr (std::is_same_v<M, ClipPtr>) return FieldKind::Clip;
    else if constexpr (std::is_same_v<M, FontPtr>) return FieldKind::Font;
    else if constexpr (std::is_same_v<M, PrefabRef>) return FieldKind::Prefab;
    else if constexpr (std::is_same_v<M, std::shared_ptr<EventList>>) return FieldKind::Events;
    else if constexpr (detail::IsRef<M>::value) {
      if constexpr (std::is_same_v<typename detail::IsRef<M>::type, GameObject>) return FieldKind::Object;
      else return FieldKind::Component;
    } else if constexpr (detail::IsVector<M>::value) {
      using E = typename detail::IsVector<M>::type;
      if constexpr (std::is_same_v<E, std::string>) return FieldKind::StringList;
      else if constexpr (std::is_integral_v<E>) return FieldKind::IntList;
      else if constexpr (std::is_floating_point_v<E>) return FieldKind::FloatList;
      else if constexpr (std::is_same_v<E, SpritePtr>) return FieldKind::SpriteList;
      else if constexpr (std::is_same_v<E, ClipPtr>) return FieldKind::ClipList;
      else if constexpr (std::is_same_v<E, Ref<GameObject>>) return FieldKind::ObjectList;
      else return FieldKind::ComponentList;
    } else {
      static_assert(sizeof(M) == 0, "unsupported field type");
    }
  }
  template <class T>
  static constexpr NumberLimits limitsOf() {
    NumberLimits l;
    if constexpr (std::is_enum_v<T>) {
      return limitsOf<std::underlying_type_t<T>>();
    } else if constexpr (std::is_integral_v<T>) {
      using Max = std::numeric_limits<long long>;
      l.lowest = static_cast<long long>(std::numeric_limits<T>::lowest());
      l.highest =
          static_cast<unsigned long long>(std::numeric_limits<T>::max()) > static_cast<unsigned long long>(Max::max())
              ? Max::max()
              : static_cast<long long>(std::numeric_limits<T>::max());
    } else if constexpr (std::is_same_v<T, float>) {
      l.largest = std::numeric_limits<float>::max();  // a double keeps double's: the JSON reader refuses more
    }
    return l;
  }
  template <class M>
  static const TypeInfo* refTypeOf() {
    if constexpr (detail::IsRef<M>::value && !std::is_same_v<typename detail::IsRef<M>::type, GameObject>)
      return &detail::IsRef<M>::type::staticType();
    else if constexpr (detail::IsVector<M>::value) {
      using E = typename detail::IsVector<M>::type;
      if constexpr (detail::IsRef<E>::value && !std::is_same_v<typename detail::IsRef<E>::type, GameObject>)
        return &detail::IsRef<E>::type::staticType();
    }
    return nullptr;
  }

  template <class M>
  static void assign(M& m, FieldValue&& v) {
    if constexpr (std::is_same_v<M, bool>) m = std::get<bool>(v);
    else if constexpr (std::is_enum_v<M> || std::is_integral_v<M>) m = static_cast<M>(std::get<long long>(v));
    else if constexpr (std::is_floating_point_v<M>) m = static_cast<M>(std::get<double>(v));
    else if constexpr (detail::IsRef<M>::value) {
      using T = typename detail::IsRef<M>::type;
      if constexpr (std::is_same_v<T, GameObject>) m = std::get<GameObject*>(v);
      else m = dynamic_cast<T*>(std::get<Component*>(v));
    } else if constexpr (detail::IsVector<M>::value) {
      using E = typename detail::IsVector<M>::type;
      m.clear();
      if constexpr (std::is_same_v<E, std::string> || std::is_same_v<E, SpritePtr> || std::is_same_v<E, ClipPtr>)
        m = std::get<M>(std::move(v));
      else if constexpr (std::is_integral_v<E>)
        for (long long x : std::get<std::vector<long long>>(v)) m.push_back(static_cast<E>(x));
      else if constexpr (std::is_floating_point_v<E>)
        for (double x : std::get<std::vector<double>>(v)) m.push_back(static_cast<E>(x));
      else if constexpr (std::is_same_v<E, Ref<GameObject>>)
        for (GameObject* o : std::get<std::vector<GameObject*>>(v)) m.emplace_back(o);
      else
        for (Component* c : std::get<std::vector<Component*>>(v))
          m.emplace_back(dynamic_cast<typename detail::IsRef<E>::type*>(c));
    } else m = std::get<M>(std::move(v));
  }

  template <class P>
  static constexpr ArgKind argKindOf() {
    if constexpr (std::is_same_v<P, bool>) return ArgKind::Bool;
    else if constexpr (std::is_integral_v<P> || std::is_enum_v<P>) return ArgKind::Int;
    else if constexpr (std::is_floating_point_v<P>) return ArgKind::Float;
    else if constexpr (std::is_same_v<P, std::string>) return ArgKind::String;
    else if constexpr (std::is_same_v<P, GameObject*>) return ArgKind::Object;
    else return ArgKind::Component;
  }
  template <class P>
  static P argAs(const Arg& a);

  TypeInfo& info_;
};

}  // namespace eng

// Declares the reflection record of a component class; pair with ENG_TYPE in the source file.
#define ENG_COMPONENT(Class)                                              \
 public:                                                                  \
  static const eng::TypeInfo& staticType();                               \
  const eng::TypeInfo& typeInfo() const override { return staticType(); } \
                                                                          \
 private:                                                                 \
  static void describeType(eng::TypeBuilder<Class>& b);
