#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/object/Transform.h"
#include "platform/object/Value.h"

namespace eng {

class World;

// A named scene object: a transform and a list of components.
class GameObject : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return *world_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool on);

  // Kept across scene loads (set by DontDestroyOnLoad).
  bool persistent() const;
  void setPersistent(bool on) { persistent_ = on; }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  Component* GetComponent(const TypeInfo& type) const;
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Depth first, this object first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* ch : transform_.children())
      if (auto* t = ch->gameObject().template GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  T* AddComponent() {
    auto* c = new T();
    attach(std::unique_ptr<Component>(c));
    return c;
  }
  Component* AddComponent(const TypeInfo& type);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Whether any component here is drawn, fades or clips (see DrawRole); the draw walk skips the rest.
  bool hasDrawParts() const { return drawParts_ > 0; }

  // Runs the named operation on every component that has it; none is an error in the log.
  void SendMessage(const std::string& op, const Arg& arg = {});

 private:
  friend class World;
  friend class Transform;
  void attach(std::unique_ptr<Component> c);

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  unsigned drawParts_ = 0;  // components whose role is not DrawRole::None
  bool activeSelf_ = true;
  bool persistent_ = false;
  bool constructed_ = false;  // false while a loader is still filling it in
};

}  // namespace eng
