#pragma once
// The checked, template-expanded form of a scene or template file, from which objects are built.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/object/Object.h"
#include "platform/object/TypeInfo.h"
#include "platform/object/Value.h"

namespace eng {

class Component;

// An object of the tree by node index, or one of its components by index in the node's list.
struct NodeRef {
  int node = -1;
  int component = -1;  // -1 for the object itself
};

// One event binding with its target and argument resolved to nodes.
struct EventSpec {
  NodeRef target;
  const TypeInfo* component = nullptr;
  std::string op;
  ArgKind argKind = ArgKind::None;
  Arg literal;     // bool, int, float or string arguments
  NodeRef argRef;  // object and component arguments
};

// A field value as the file gives it; resources and references are bound at build time.
struct FieldSpec {
  const FieldInfo* field = nullptr;
  FieldValue literal;                  // plain kinds, enums, prefabs and plain lists
  std::vector<std::string> resources;  // sprite, clip and font paths (one for a single value)
  std::vector<NodeRef> refs;           // object and component references (one for a single value)
  std::vector<EventSpec> events;
};

struct ComponentSpec {
  const TypeInfo* type = nullptr;
  std::vector<FieldSpec> fields;
};

struct NodeSpec {
  std::string name;
  std::string tag = "Untagged";
  bool active = true;
  bool persistent = false;
  std::optional<Vec3> position, eulerAngles, scale;
  std::optional<float> rotation;
  bool rect = false;
  std::optional<Vec2> anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
  std::vector<ComponentSpec> components;
  int parent = -1;
  std::vector<int> children;
};

// Nodes in depth-first order, parents before their children.
struct CompiledTree {
  std::string file;
  std::vector<NodeSpec> nodes;
  std::vector<int> roots;
};

// The sprite paths a tree names: `hidden` those that only nodes hidden when built name (inactive, or
// under an inactive parent: a closed dialog's pictures, read when they first show), `shown` the rest.
struct TreeSprites {
  std::set<std::string> shown, hidden;
};
TreeSprites spritesOf(const CompiledTree& tree);

// The objects built from one tree. Nodes it did not build are looked up in `outside`, the
// instance a copy was made from, so that references leaving a copied subtree keep their targets.
struct SceneInstance {
  std::shared_ptr<const CompiledTree> tree;
  std::vector<char> built;
  std::vector<Ref<GameObject>> objects;
  std::vector<std::vector<Ref<Component>>> components;
  std::shared_ptr<const SceneInstance> outside;

  GameObject* object(int node) const;
  Component* component(NodeRef ref) const;
};

}  // namespace eng
