#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/GameObject.h"

namespace eng {

class Engine;

// Owns every live scene object, keeps the ordered roots, runs the life cycle and the deferred destroy.
class World {
 public:
  // The engine whose services this world's objects reach; none for a bare world in a test.
  explicit World(Engine* engine = nullptr);
  ~World();

  // The engine this world belongs to; a logic error when there is none.
  Engine& engine() const;

  // A new object, constructed at once (Awake and OnEnable run if it is active).
  GameObject* CreateObject(std::string name, Transform* parent = nullptr, bool rect = false);
  // A new object left unconstructed, for loaders: call Construct on the root when all is set.
  GameObject* CreateUnconstructed(std::string name, Transform* parent, bool rect);
  // Runs OnLoaded on every component of the subtree, then the activation pass.
  void Construct(GameObject& root);

  void Destroy(GameObject* go);
  void Destroy(Component* c);
  void DontDestroyOnLoad(GameObject* go);

  // Active objects only, depth first over the roots in order.
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindAllWithName(std::string_view name) const;
  template <class T>
  T* FindObjectOfType() const {
    T* found = nullptr;
    visitActive([&](GameObject& g) {
      if (!found) found = g.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    visitActive([&](GameObject& g) {
      for (T* t : g.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  // Depth first over active objects; the visitor returns false to stop.
  void visitActive(const std::function<bool(GameObject&)>& visit) const;
  // Every constructed object not being destroyed, active or not, in no set order.
  void visitAll(const std::function<void(GameObject&)>& visit) const;

  const std::vector<Transform*>& roots() const { return roots_; }
  size_t objectCount() const { return objects_.size(); }

  // One frame of behaviours: pending Start calls, then Update.
  void updateBehaviours(float dt);
  // End of frame: removes what Destroy marked.
  void flushDestroyed();
  // Scene change: removes every object that is not kept across loads, at once.
  void clearScene();
  // Process end: removes everything.
  void clearAll();

  // Called when a component stops being live because its object went inactive or away.
  std::function<void(Component&)> onDeactivated;

 private:
  friend class GameObject;
  friend class Transform;
  friend class Component;
  void setActive(GameObject& go, bool on);
  void setEnabled(Component& c, bool on);
  void propagate(GameObject& go, bool active);
  void goLive(Component& c);
  void goDead(Component& c, bool objectLeaving);
  void attachRoot(Transform& t, int index);
  void detachRoot(Transform& t);
  void markDestroying(GameObject& go);
  void deleteNow(std::vector<GameObject*> doomed);

  Engine* engine_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<Component>> updating_;  // scratch list of one frame
  std::vector<Ref<GameObject>> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
};

}  // namespace eng
