/*
 * Finds built objects and components by node index, and sorts a tree's sprite paths by whether a
 * node shown at build time names them. A lookup for a node this instance did not build goes along
 * the chain of `outside` instances until one has it or the chain ends in null.
 */
#include "platform/scene/SceneTree.h"

#include "platform/object/GameObject.h"

namespace eng {

GameObject* SceneInstance::object(int node) const {
  if (node < 0 || static_cast<size_t>(node) >= built.size()) return nullptr;
  if (built[static_cast<size_t>(node)]) return objects[static_cast<size_t>(node)].get();
  return outside ? outside->object(node) : nullptr;
}

Component* SceneInstance::component(NodeRef ref) const {
  if (ref.node < 0 || static_cast<size_t>(ref.node) >= built.size()) return nullptr;
  // The node index passes on unchanged, so `outside` must number its nodes as this instance does.
  if (!built[static_cast<size_t>(ref.node)]) return outside ? outside->component(ref) : nullptr;
  const auto& list = components[static_cast<size_t>(ref.node)];
  return ref.component >= 0 && static_cast<size_t>(ref.component) < list.size()
             ? list[static_cast<size_t>(ref.component)].get()
             : nullptr;
}

TreeSprites spritesOf(const CompiledTree& tree) {
  std::vector<char> shown(tree.nodes.size(), 0);
  TreeSprites out;
  for (size_t n = 0; n < tree.nodes.size(); ++n) {  // parents come before their children
    const NodeSpec& node = tree.nodes[n];
    shown[n] = node.active && (node.parent < 0 || shown[static_cast<size_t>(node.parent)]);
    for (const ComponentSpec& c : node.components)
      for (const FieldSpec& f : c.fields)
        if (f.field->kind == FieldKind::Sprite || f.field->kind == FieldKind::SpriteList)
          (shown[n] ? out.shown : out.hidden).insert(f.resources.begin(), f.resources.end());
  }
  // A path named by both a shown and a hidden node stays in `shown` only, as it is needed at once.
  std::erase_if(out.hidden, [&](const std::string& path) { return out.shown.count(path) > 0; });
  return out;
}

}  // namespace eng
