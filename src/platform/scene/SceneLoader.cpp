/*
 * Turns scene and template text into live objects in a World. The text is compiled into a shared,
 * read-only tree first, and a file with faults raises SceneLoadError before any object is made.
 * build then works in three passes: create objects and components, place and activate them, and
 * last set fields, because a field may refer to any object of the same build. The public methods
 * call Construct on the finished roots only after that. Every build is also recorded per object,
 * which is how instantiateCopy finds the tree node an object came from.
 */
#include "platform/scene/SceneLoader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/BoundedJson.h"
#include "platform/object/EventList.h"
#include "platform/object/World.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneCompiler.h"
#include "platform/scene/TemplatePath.h"
#include "platform/services/Resources.h"

namespace eng {

std::string SceneFault::where() const { return path.empty() ? file : file + ": " + path; }

std::string SceneFault::text() const { return where() + ": " + reason; }

namespace {

// Three faults give the first one's text followed by " (and 2 more)".
std::string summary(const std::vector<SceneFault>& faults) {
  if (faults.empty()) return "refused";
  std::string s = faults.front().text();
  if (faults.size() > 1) s += " (and " + std::to_string(faults.size() - 1) + " more)";
  return s;
}

// Values the file leaves out keep what the Transform already has, except the anchored position of
// a rect, which is reset to zero.
void applyPlacement(Transform& t, const NodeSpec& n) {
  if (n.rect) {
    t.setAnchors(n.anchorMin.value_or(t.anchorMin()), n.anchorMax.value_or(t.anchorMax()));
    if (n.pivot) t.setPivot(*n.pivot);
    if (n.sizeDelta) t.setSizeDelta(*n.sizeDelta);
    // setAnchors keeps the local position; the file's default is an anchored position of zero.
    t.setAnchoredPosition({});
  }
  // Order decides when a node gives overlapping values: the anchored position is set after the
  // local position, and the rotation after the Euler angles, so the later one wins.
  if (n.position) t.setLocalPosition(*n.position);
  if (n.rect && n.anchoredPosition) t.setAnchoredPosition(*n.anchoredPosition);
  if (n.eulerAngles) t.setLocalEulerAngles(*n.eulerAngles);
  if (n.rotation) t.setLocalRotation(*n.rotation);
  if (n.scale) t.setLocalScale(*n.scale);
}

// Runs after applyPlacement and overrides the file's placement with the live object's, so a copy
// starts where its original is now.
void copyPlacement(Transform& t, const Transform& live) {
  if (live.isRect()) {
    t.makeRect();
    t.setAnchors(live.anchorMin(), live.anchorMax());
    t.setPivot(live.pivot());
    t.setSizeDelta(live.sizeDelta());
    // Only z is taken from the local position; x and y are left to the anchored position set next.
    t.setLocalPosition({0, 0, live.localPosition().z});
    t.setAnchoredPosition(live.anchoredPosition());
  } else {
    t.setLocalPosition(live.localPosition());
  }
  t.setLocalEulerAngles(live.localEulerAngles());
  t.setLocalScale(live.localScale());
}

// The stored type is named outright, so a null pointer is still held as a GameObject*.
FieldValue objectValue(GameObject* go) { return FieldValue(std::in_place_type<GameObject*>, go); }
FieldValue componentValue(Component* c) { return FieldValue(std::in_place_type<Component*>, c); }

// `shown`: the object is active; a hidden one's pictures are read when they first show.
FieldValue valueOf(const FieldSpec& f, const SceneInstance& inst, Resources& res, bool shown) {
  const auto sprite = [&](const std::string& path) { return shown ? res.sprite(path) : res.spriteWhenShown(path); };
  switch (f.field->kind) {
    case FieldKind::Sprite:
      // Single-value kinds read front(), so the tree must hold at least one resource or reference
      // for them. List kinds accept none and give an empty list.
      return sprite(f.resources.front());
    case FieldKind::Clip:
      return res.clip(f.resources.front());
    case FieldKind::Font:
      return res.font(f.resources.front());
    case FieldKind::SpriteList: {
      std::vector<SpritePtr> list;
      for (const auto& p : f.resources) list.push_back(sprite(p));
      return list;
    }
    case FieldKind::ClipList: {
      std::vector<ClipPtr> list;
      for (const auto& p : f.resources) list.push_back(res.clip(p));
      return list;
    }
    case FieldKind::Object:
      return objectValue(inst.object(f.refs.front().node));
    case FieldKind::Component:
      return componentValue(inst.component(f.refs.front()));
    case FieldKind::ObjectList: {
      std::vector<GameObject*> list;
      for (const NodeRef& r : f.refs) list.push_back(inst.object(r.node));
      return list;
    }
    case FieldKind::ComponentList: {
      std::vector<Component*> list;
      for (const NodeRef& r : f.refs) list.push_back(inst.component(r));
      return list;
    }
    case FieldKind::Events: {
      // A fresh list for each call, so objects built from the same tree do not share bindings.
      auto list = std::make_shared<EventList>();
      for (const EventSpec& e : f.events) {
        EventBinding b{inst.object(e.target.node), e.component, e.op, e.literal};
        // The binding starts with the literal argument; an object or component argument replaces
        // it with the pointer from this instance.
        if (e.argKind == ArgKind::Object) b.arg = Arg(std::in_place_type<GameObject*>, inst.object(e.argRef.node));
        if (e.argKind == ArgKind::Component) b.arg = Arg(std::in_place_type<Component*>, inst.component(e.argRef));
        list->bindings.push_back(std::move(b));
      }
      return list;
    }
    default:
      return f.literal;
  }
}

}  // namespace

// The base class is initialised before the member, so summary reads the faults before they are
// moved away.
SceneLoadError::SceneLoadError(std::vector<SceneFault> faults)
    : std::runtime_error(summary(faults)), faults_(std::move(faults)) {}

// Both callbacks hold the Resources by reference, so it must outlive the returned source.
SceneSource SceneSource::fromResources(Resources& resources) {
  SceneSource s;
  s.readTemplate = [&resources](const std::string& path) -> std::optional<File> {
    if (!templateSubpath(path)) return std::nullopt;
    auto text = resources.json(path);
    if (!text) return std::nullopt;
    return File{path + ".json", std::move(*text)};
  };
  s.hasResource = [&resources](FieldKind kind, const std::string& path) {
    if (kind == FieldKind::Sprite) return resources.hasSprite(path);
    if (kind == FieldKind::Clip) return resources.hasClip(path);
    // Every kind other than Sprite and Clip is looked up as a font file.
    return resources.locate(path, {".otf", ".ttf"}).has_value();
  };
  return s;
}

std::vector<SceneFault> validateSceneFile(SceneFileKind kind, const std::string& fileName, const std::string& text,
                                          const SceneSource& source, const std::string& selfPath) {
  // Runs the same compile as loading and drops the tree, so checking and loading cannot disagree
  // on the rules.
  return compileSceneFile(kind, fileName, text, source, selfPath).faults;
}

// Faults are appended to the caller's list, and the result alone does not show failure: ["A", 5,
// "B"] returns A and B with a fault at /scenes/1. A document of the wrong shape returns no names.
std::vector<std::string> parseBuildOrder(const std::string& fileName, const std::string& text,
                                         std::vector<SceneFault>& faults,
                                         const std::function<bool(const std::string&)>& hasScene) {
  nlohmann::json doc;
  try {
    doc = parseBoundedJson(text);
  } catch (const std::exception& e) {
    faults.push_back({fileName, "", jsonErrorReason(e)});
    return {};
  }
  // The key is tested first because indexing a non-const json object with a missing key would
  // insert it.
  if (!doc.is_object() || !doc.contains("version") || doc["version"] != 1) {
    faults.push_back({fileName, "", "expected {\"version\": 1, \"scenes\": [names]}"});
    return {};
  }
  const auto scenes = doc.find("scenes");
  if (scenes == doc.end() || !scenes->is_array()) {
    faults.push_back({fileName, "/scenes", "expected an array of scene names"});
    return {};
  }
  std::vector<std::string> names;
  for (size_t i = 0; i < scenes->size(); ++i) {
    const std::string at = "/scenes/" + std::to_string(i);
    if (!(*scenes)[i].is_string()) {
      faults.push_back({fileName, at, "expected a scene name"});
      continue;
    }
    names.push_back((*scenes)[i].get<std::string>());
    // An unknown scene is reported but stays in the list. An empty hasScene skips the check.
    if (hasScene && !hasScene(names.back())) faults.push_back({fileName, at, "no scene \"" + names.back() + "\""});
  }
  return names;
}

SceneLoader::SceneLoader(World& world, Resources& resources)
    : world_(world), resources_(resources), source_(SceneSource::fromResources(resources)) {}

SceneLoader::~SceneLoader() = default;

std::shared_ptr<const CompiledTree> SceneLoader::readScene(const std::string& fileName, const std::string& text) {
  CompileResult r = compileSceneFile(SceneFileKind::Scene, fileName, text, source_);
  if (!r.tree) throw SceneLoadError(std::move(r.faults));
  return r.tree;
}

// All roots are fully built before the first Construct, so code run from it finds the other roots
// with their fields set.
std::vector<GameObject*> SceneLoader::buildScene(const std::shared_ptr<const CompiledTree>& scene) {
  std::vector<GameObject*> roots = build(scene, scene->roots, nullptr, nullptr);
  for (GameObject* go : roots) world_.Construct(*go);
  return roots;
}

std::vector<GameObject*> SceneLoader::loadScene(const std::string& fileName, const std::string& text) {
  return buildScene(readScene(fileName, text));
}

// The first use of a path compiles it and keeps the tree; later uses do not read the file again.
// Failures are not kept, so the next call tries afresh.
GameObject* SceneLoader::instantiateTemplate(const std::string& templatePath, Transform* parent) {
  auto it = templates_.find(templatePath);
  if (it == templates_.end()) {
    if (auto why = templatePathFault(templatePath)) throw SceneLoadError({{templatePath + ".json", "", *why}});
    auto file = source_.readTemplate(templatePath);
    if (!file) throw SceneLoadError({{templatePath + ".json", "", "no such file"}});
    CompileResult r = compileSceneFile(SceneFileKind::Template, file->name, file->text, source_, templatePath);
    if (!r.tree) throw SceneLoadError(std::move(r.faults));
    it = templates_.emplace(templatePath, std::move(r.tree)).first;
  }
  // A copy of the pointer keeps the tree alive even if code run during building or Construct
  // changes templates_.
  const std::shared_ptr<const CompiledTree> tree = it->second;
  GameObject* root = build(tree, tree->roots, parent, nullptr).front();
  world_.Construct(*root);
  return root;
}

// Returns null for an object with no record here. The copy is made from the tree's nodes, with
// names, tags and fields as the file gives them; only placement and active state come from the
// live objects.
GameObject* SceneLoader::instantiateCopy(GameObject& original, Transform* parent, bool worldPositionStays) {
  const Record* record = recordOf(original);
  if (!record) return nullptr;
  // Copied out first: building adds records and may move this one.
  const std::shared_ptr<const SceneInstance> from = record->instance;
  const int node = record->node;
  Transform* originalParent = original.transform().parent();
  // Built beside the original first, so the copied local placement means the same pose; SetParent
  // then moves it with worldPositionStays applied.
  GameObject* copy = build(from->tree, {node}, originalParent, from).front();
  if (parent != originalParent) copy->transform().SetParent(parent, worldPositionStays);
  world_.Construct(*copy);
  return copy;
}

const SceneLoader::Record* SceneLoader::recordOf(const GameObject& go) const {
  auto it = records_.find(&go);
  // A dead object's address may be reused: the record must still name this very object.
  return it != records_.end() && it->second.object.get() == &go ? &it->second : nullptr;
}

void SceneLoader::remember(const std::shared_ptr<const SceneInstance>& instance, const std::vector<int>& nodes) {
  // Sweeps out dead objects only once the map has outgrown the last sweep: if 1000 records were
  // left, the next sweep waits for more than 2256.
  if (records_.size() > 2 * prunedSize_ + 256) {
    std::erase_if(records_, [](const auto& entry) { return !entry.second.object; });
    prunedSize_ = records_.size();
  }
  for (int n : nodes) {
    GameObject* go = instance->objects[static_cast<size_t>(n)].get();
    if (go) records_[go] = Record{go, instance, n};
  }
}

// Returns the new tops in the order given, not yet constructed. A top must not repeat or lie under
// another, or its nodes would be created twice.
std::vector<GameObject*> SceneLoader::build(const std::shared_ptr<const CompiledTree>& tree,
                                            const std::vector<int>& tops, Transform* parent,
                                            const std::shared_ptr<const SceneInstance>& original) {
  const size_t count = tree->nodes.size();
  auto inst = std::make_shared<SceneInstance>();
  inst->tree = tree;
  // When only a subtree is built, the nodes outside it keep 0 here and empty slots below, and
  // outside leads to the instance being copied.
  inst->built.assign(count, 0);
  inst->objects.resize(count);
  inst->components.resize(count);
  inst->outside = original;

  // Parents before children: the order of the nodes under each top.
  std::vector<int> order;
  std::vector<char> isTop(count, 0);
  for (int top : tops) isTop[static_cast<size_t>(top)] = 1;
  for (int top : tops) {
    std::vector<int> stack{top};
    while (!stack.empty()) {
      const int n = stack.back();
      stack.pop_back();
      order.push_back(n);
      const auto& kids = tree->nodes[static_cast<size_t>(n)].children;
      // Pushed in reverse so that the first child is popped first: A with children B and C, where
      // B has child D, gives A, B, D, C.
      stack.insert(stack.end(), kids.rbegin(), kids.rend());
    }
  }

  std::vector<GameObject*> made;
  for (int n : order) {
    const NodeSpec& node = tree->nodes[static_cast<size_t>(n)];
    const bool top = isTop[static_cast<size_t>(n)];
    // A copied top may have a parent in the tree that was not built here, so tops use the given
    // parent instead of node.parent.
    Transform* under = top ? parent : &inst->objects[static_cast<size_t>(node.parent)]->transform();
    GameObject* go = world_.CreateUnconstructed(node.name, under, node.rect);
    if (top) made.push_back(go);
    go->setTag(node.tag);
    inst->built[static_cast<size_t>(n)] = 1;
    inst->objects[static_cast<size_t>(n)] = go;
    // Added in the order of the specs, because the field pass pairs components and specs by index.
    for (const ComponentSpec& c : node.components)
      inst->components[static_cast<size_t>(n)].emplace_back(go->AddComponent(*c.type));
  }
  for (int n : order) {
    const NodeSpec& node = tree->nodes[static_cast<size_t>(n)];
    GameObject& go = *inst->objects[static_cast<size_t>(n)];
    applyPlacement(go.transform(), node);
    GameObject* live = original ? original->object(n) : nullptr;
    if (live) copyPlacement(go.transform(), live->transform());
    // Must come before the field pass, which asks activeInHierarchy to choose how sprites are
    // read.
    go.SetActive(live ? live->activeSelf() : node.active);
    if (!go.transform().parent()) go.setPersistent(node.persistent);
  }
  for (int n : order) {
    const NodeSpec& node = tree->nodes[static_cast<size_t>(n)];
    const bool shown = inst->objects[static_cast<size_t>(n)]->activeInHierarchy();
    for (size_t c = 0; c < node.components.size(); ++c) {
      Component* comp = inst->components[static_cast<size_t>(n)][c].get();
      if (!comp) continue;
      for (const FieldSpec& f : node.components[c].fields) f.field->set(*comp, valueOf(f, *inst, resources_, shown));
    }
  }
  // Recorded before the caller runs Construct, so code run from there can already copy these
  // objects.
  remember(inst, order);
  return made;
}

}  // namespace eng
