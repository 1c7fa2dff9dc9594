#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/object/Object.h"
#include "platform/object/Value.h"

namespace eng {

class GameObject;
class TypeInfo;

// One scene-bound action: run `op` with `arg` on the target object (on its component of type
// `component` when given, else on every behaviour that has the operation). "SetActive" with a bool
// acts on the object itself.
struct EventBinding {
  Ref<GameObject> target;
  const TypeInfo* component = nullptr;
  std::string op;
  Arg arg;
};

// A button's click list or an event field: bindings from scene data plus listeners added by code.
class EventList {
 public:
  std::vector<EventBinding> bindings;

  void AddListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
  size_t listenerCount() const { return listeners_.size(); }
  // Runs the bindings in order, then the listeners; a listener added meanwhile waits for next time.
  void Invoke();

 private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace eng
