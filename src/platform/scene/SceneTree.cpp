/*
 * Turns node indices of a tree into live objects and components, for full builds and partial
 * copies alike.
 */
#include "platform/scene/SceneTree.h"

#include "platform/object/GameObject.h"

namespace eng {

GameObject* SceneInstance::object(int node) const {
  if (node < 0 || static_cast<size_t>(node) >= built.size()) return nullptr;
  if (built[static_cast<size_t>(node)]) return objects[static_cast<size_t>(node)].get();
  // The index is passed on unchanged, so the outer instance must number its nodes the same way. A
  // copy of a copy walks the chain until some instance built the node.
  return outside ? outside->object(node) : nullptr;
}

Component* SceneInstance::component(NodeRef ref) const {
  if (ref.node < 0 || static_cast<size_t>(ref.node) >= built.size()) return nullptr;
  if (!built[static_cast<size_t>(ref.node)]) return outside ? outside->component(ref) : nullptr;
  const auto& list = components[static_cast<size_t>(ref.node)];
  // A component index of -1, which stands for the object itself, gives null here.
  return ref.component >= 0 && static_cast<size_t>(ref.component) < list.size()
             ? list[static_cast<size_t>(ref.component)].get()
             : nullptr;
}

}  // namespace eng
