/*
 * Compiles the text of a scene or template into one flat tree of nodes, or into a list of faults.
 * compileObject walks the JSON first, expands placed templates and adds nodes, while field values
 * are kept as written. readFields then reads those values, because an object path may name an
 * object that stands later in the file. Overrides travel down with the walk: layers are meant for
 * the object at hand, pending entries for something below it. Each remembers the scope of the file
 * it was written in, where its paths are resolved.
 */
#include "platform/scene/SceneCompiler.h"

#include <algorithm>
#include <deque>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <span>

#include "platform/core/BoundedJson.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/TemplatePath.h"

namespace eng {

namespace {

using nlohmann::json;

const char* const kSceneKeys[] = {"version", "objects"};
const char* const kTemplateKeys[] = {"version", "root"};
// The keys of an object, and of an overrides object (where "components" and "children" are maps).
const char* const kObjectKeys[] = {"name",        "tag",   "active", "persistent", "position", "rotation",
                                   "eulerAngles", "scale", "rect",   "components", "children"};
const char* const kPlacementKeys[] = {"template", "name", "overrides"};
const char* const kRectKeys[] = {"anchorMin", "anchorMax", "anchoredPosition", "sizeDelta", "pivot"};
constexpr int kMaxTemplateDepth = 32;
// Far above any scene of the game's (a few hundred objects), low enough that templates placing
// templates several times over cannot take minutes and gigabytes before anything is said.
constexpr size_t kMaxSceneObjects = 20000;

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

// The frame in which object paths are read: a scene file (its roots) or a placed template (its root).
struct Scope {
  int root = -1;                // -1 for a scene file
  std::vector<int> placements;  // root nodes of templates placed directly in this scope
};

// A field value as written, kept until every object of the file exists.
struct RawField {
  std::string name;
  // Points into the document being read, a TemplateDoc or synthetic_, so these must stay in place
  // until readFields is done.
  const json* value;
  Where at;
  int scope;
};
using RawComponent = std::vector<RawField>;

// Override values for one object, with the frame of the file they are written in.
struct Layer {
  const json* obj;
  int scope;
  Where at;
};

// Overrides for a descendant, waiting for the object its relative path names.
struct PendingChild {
  std::string path;
  const json* obj;
  int scope;
  Where at;
  // Index into used_. It stays the same while the path is shortened on the way down, so that the
  // level which added the entry can tell whether it found its object.
  size_t id;
};

// An object that may set keys, and where it is.
using Source = std::pair<const json*, Where>;

// The last source that sets the key wins; null sets nothing.
Source pickKey(const std::vector<Source>& sources, const char* key) {
  // The place returned is that of the winning key, so a fault in an override points at the
  // override and not at the template. If a template says "A" and the placement "B", the result is
  // "B" with the placement's place; no setter at all leaves a null pointer.
  Source found{nullptr, {}};
  for (const auto& [o, w] : sources)
    if (auto it = o->find(key); it != o->end() && !it->is_null()) found = {&*it, w.key(key)};
  return found;
}

// A template being expanded and the placement that placed it (none for the file being read).
struct Expansion {
  std::string path;
  std::optional<Where> placedAt;
};

// What is known of one template path. `exists` means that a file was found; `ok` means that it
// also parsed, has a supported version and has an object as its root. Only an `ok` document may be
// expanded.
struct TemplateDoc {
  bool exists = false;
  bool ok = false;
  std::string file;
  json doc;
};

// Compiles one file and is then spent, since run moves the tree and the faults out. It is its own
// FieldContext: the field readers call back into it to report faults and to resolve paths.
class Compiler final : public FieldContext {
 public:
  explicit Compiler(const SceneSource& source) : source_(source), tree_(std::make_shared<CompiledTree>()) {}

  CompileResult run(SceneFileKind kind, const std::string& fileName, const std::string& text,
                    const std::string& selfPath);

  void fault(const Where& at, const std::string& reason) override {
    SceneFault f{at.file, at.ptr, reason};
    // A template placed ten times would report its own faults ten times; only the first report of
    // each text is kept.
    if (seen_.insert(f.text()).second) faults_.push_back(std::move(f));
  }
  int resolve(int scope, const std::string& path, const Where& at) override;
  const NodeSpec& node(int index) const override { return tree_->nodes[static_cast<size_t>(index)]; }
  // Without a lookup in the source, every resource counts as missing.
  bool hasResource(FieldKind kind, const std::string& path) override {
    return source_.hasResource && source_.hasResource(kind, path);
  }
  bool hasTemplate(const std::string& path) override;
  // Without a lookup in the source, every scene name is accepted, unlike resources.
  bool hasScene(const std::string& name) override { return !source_.hasScene || source_.hasScene(name); }

 private:
  std::optional<json> parse(const std::string& file, const std::string& text);
  bool checkKeys(const json& obj, std::span<const char* const> allowed, const Where& at, const char* hint = "") {
    return eng::checkKeys(obj, allowed, at, *this, hint);
  }
  bool checkVersion(const json& doc, const std::string& file);
  TemplateDoc& lookupTemplate(const std::string& path);
  int compileObject(const json& obj, const Where& at, int scope, int parent, const std::vector<Layer>& layers,
                    std::vector<PendingChild> pending);
  int placeTemplate(const json& obj, const Where& at, int scope, int parent, const std::vector<Layer>& layers,
                    std::vector<PendingChild> pending);
  void readObjectKeys(NodeSpec& n, const json& obj, const Where& at, const std::vector<Layer>& layers);
  void readComponents(int node, const json& obj, const Where& at, int scope, const std::vector<Layer>& layers);
  void addChildOverrides(const Layer& layer, std::vector<PendingChild>& pending);
  std::string childName(const json& child, int depth = 0);
  // For an object that could not be built. Its own fault is reported already, so the overrides
  // waiting for its descendants must not each add a "no child" fault.
  void markUsed(const std::vector<PendingChild>& pending) {
    for (const auto& p : pending) used_[p.id] = 1;
  }
  void descend(int node, const std::vector<std::string>& segs, size_t i, std::vector<int>& out) const;
  void readFields();
  // Refuses a component that leaves a required field unset, null or empty.
  void checkRequired(const TypeInfo* type, const RawComponent& fields, const Where& at);

  // A reference only: the source has to live as long as the compiler.
  const SceneSource& source_;
  std::shared_ptr<CompiledTree> tree_;
  std::vector<SceneFault> faults_;
  std::set<std::string> seen_;
  std::vector<Scope> scopes_;
  // Grows in step with tree_->nodes, and each inner list with that node's components, so the same
  // pair of indices fits in both.
  std::vector<std::vector<RawComponent>> raw_;   // by node, then component
  std::vector<std::vector<Where>> componentAt_;  // by node, then component: where it is declared
  bool checkRequired_ = false;  // a template alone may leave to its placements what its components need
  // Entries are not removed or replaced once added, so references from lookupTemplate and pointers
  // into the documents stay good for the whole run.
  std::map<std::string, std::unique_ptr<TemplateDoc>> templates_;
  std::map<std::string, bool> templateExists_;
  std::vector<Expansion> chain_;  // templates being expanded, outermost first
  bool overflowed_ = false;       // the file reached kMaxSceneObjects: nothing more is built
  std::string kindName_;          // "scene" or "template", for messages
  std::deque<json> synthetic_;    // placement names as override objects; a deque keeps addresses
  std::vector<char> used_;        // by PendingChild id
};

std::optional<json> Compiler::parse(const std::string& file, const std::string& text) {
  try {
    return parseBoundedJson(text);
  } catch (const std::exception& e) {
    // The empty pointer stands for the file as a whole, as no value in it can be named yet.
    fault({file, ""}, jsonErrorReason(e));
    return std::nullopt;
  }
}

bool Compiler::checkVersion(const json& doc, const std::string& file) {
  auto it = doc.find("version");
  if (it == doc.end()) {
    fault({file, ""}, "missing \"version\"");
    return false;
  }
  if (!it->is_number_integer()) {
    fault({file, "/version"}, "\"version\" must be an integer");
    return false;
  }
  // Compared and reported as written: a number past the range of long long must not read as another.
  if (*it != 1) {
    fault({file, "/version"}, "version " + it->dump() + " is not supported");
    return false;
  }
  return true;
}

// Reads and parses each path once. Failures are kept too, so a broken or absent template is not
// read again at its next placement.
TemplateDoc& Compiler::lookupTemplate(const std::string& path) {
  auto it = templates_.find(path);
  if (it != templates_.end()) return *it->second;
  auto t = std::make_unique<TemplateDoc>();
  std::optional<SceneSource::File> f;
  if (source_.readTemplate) f = source_.readTemplate(path);
  if (f) {
    t->exists = true;
    t->file = f->name;
    if (auto doc = parse(f->name, f->text)) {
      t->doc = std::move(*doc);
      const Where top{t->file, ""};
      if (!t->doc.is_object()) {
        fault(top, "a template file is an object with \"version\" and \"root\"");
      } else {
        // An unknown key is reported but does not clear `ok`, so the template is still expanded
        // and its other faults come out in the same run.
        checkKeys(t->doc, kTemplateKeys, top);
        if (checkVersion(t->doc, t->file)) {
          if (!t->doc.contains("root")) fault(top, "missing \"root\"");
          else if (!t->doc["root"].is_object()) fault(top.key("root"), "expected an object");
          else t->ok = true;
        }
      }
    }
  }
  return *templates_.emplace(path, std::move(t)).first->second;
}

bool Compiler::hasTemplate(const std::string& path) {
  // Only existence: a referenced template is checked when it is placed or checked itself.
  if (auto it = templates_.find(path); it != templates_.end()) return it->second->exists;
  // The answer has a map of its own, because an unparsed entry in templates_ would be taken for a
  // finished one by lookupTemplate.
  auto it = templateExists_.find(path);
  if (it == templateExists_.end())
    it = templateExists_.emplace(path, source_.readTemplate && source_.readTemplate(path).has_value()).first;
  return it->second;
}

CompileResult Compiler::run(SceneFileKind kind, const std::string& fileName, const std::string& text,
                            const std::string& selfPath) {
  tree_->file = fileName;
  const Where top{fileName, ""};
  std::optional<json> doc = parse(fileName, text);
  if (doc && !doc->is_object()) {
    fault(top, kind == SceneFileKind::Scene ? "a scene file is an object with \"version\" and \"objects\""
                                            : "a template file is an object with \"version\" and \"root\"");
    doc.reset();
  }
  if (doc) {
    checkKeys(*doc,
              kind == SceneFileKind::Scene ? std::span<const char* const>(kSceneKeys)
                                           : std::span<const char* const>(kTemplateKeys),
              top);
    // With a missing or unsupported version nothing further is read, as the rest could not be
    // judged by these rules.
    if (!checkVersion(*doc, fileName)) doc.reset();
  }
  if (doc) {
    // Scope 0 is the file itself; each placed template adds another behind it.
    scopes_.push_back({});
    // With its own path at the start of the chain, a template that places itself, directly or
    // through others, is reported as a cycle.
    if (!selfPath.empty()) chain_.push_back({selfPath, std::nullopt});
    kindName_ = kind == SceneFileKind::Scene ? "scene" : "template";
    checkRequired_ = kind == SceneFileKind::Scene;
    if (kind == SceneFileKind::Scene) {
      auto objects = doc->find("objects");
      if (objects == doc->end()) fault(top, "missing \"objects\"");
      else if (!objects->is_array()) fault(top.key("objects"), "expected an array");
      else
        for (size_t i = 0; i < objects->size(); ++i)
          compileObject((*objects)[i], top.key("objects").index(i), 0, -1, {}, {});
    } else {
      auto root = doc->find("root");
      if (root == doc->end()) fault(top, "missing \"root\"");
      else scopes_[0].root = compileObject(*root, top.key("root"), 0, -1, {}, {});
    }
    // Runs after earlier faults as well, so that one run shows the faults in fields too.
    readFields();
  }
  CompileResult result;
  result.faults = std::move(faults_);
  // Any fault at all leaves the tree null, so a caller cannot get a half-built one.
  if (result.faults.empty()) result.tree = std::move(tree_);
  return result;
}

// Adds one object and all below it, and returns its node index, or -1 if it could not be built.
// `layers` are the overrides for this object, a later one winning over an earlier one. `pending`
// holds overrides for descendants, with paths relative to this object.
int Compiler::compileObject(const json& obj, const Where& at, int scope, int parent, const std::vector<Layer>& layers,
                            std::vector<PendingChild> pending) {
  if (overflowed_) {
    markUsed(pending);
    return -1;
  }
  if (obj.is_object() && obj.contains("template"))
    return placeTemplate(obj, at, scope, parent, layers, std::move(pending));
  // Tested before a node is added, so exactly kMaxSceneObjects nodes fit. The flag then makes
  // every further call return at once, and the message comes a single time.
  if (tree_->nodes.size() >= kMaxSceneObjects) {
    overflowed_ = true;
    // Reported where it happens, with each template and placement that led there.
    std::string chain;
    for (const Expansion& e : chain_)
      chain += (chain.empty() ? "" : " -> ") + e.path +
               (e.placedAt ? " placed at " + SceneFault{e.placedAt->file, e.placedAt->ptr, ""}.where() : "");
    fault(at, "the " + kindName_ + " expands to more than " + std::to_string(kMaxSceneObjects) + " objects" +
                  (chain.empty() ? std::string() : " (templates: " + chain + ")"));
    markUsed(pending);
    return -1;
  }
  if (!obj.is_object()) {
    fault(at, "expected an object");
    markUsed(pending);
    return -1;
  }
  checkKeys(obj, kObjectKeys, at);
  for (const Layer& l : layers) checkKeys(*l.obj, kObjectKeys, l.at);

  NodeSpec entry;
  entry.parent = parent;
  // Looks at the object's own JSON: an override may change the name but does not make up for a
  // missing one.
  if (!obj.contains("name")) fault(at, "missing \"name\"");
  readObjectKeys(entry, obj, at, layers);
  // A node is added before its children, so a parent's index is always lower than theirs.
  const int index = static_cast<int>(tree_->nodes.size());
  // A copy, because the entry is moved away on the next line and the vector may move its nodes
  // while the children are added.
  const std::string name = entry.name;
  tree_->nodes.push_back(std::move(entry));
  raw_.emplace_back();
  componentAt_.emplace_back();
  if (parent >= 0) tree_->nodes[static_cast<size_t>(parent)].children.push_back(index);
  else tree_->roots.push_back(index);
  readComponents(index, obj, at, scope, layers);

  // Entries before this index came from further up and are accounted for there. Those added below
  // come from this object's own layers, so it is up to this call to report the ones that found no
  // child.
  const size_t firstOwn = pending.size();
  for (const Layer& l : layers) addChildOverrides(l, pending);
  if (auto kids = obj.find("children"); kids != obj.end() && !kids->is_null()) {
    if (!kids->is_array()) {
      fault(at.key("children"), "expected an array");
    } else {
      for (size_t i = 0; i < kids->size(); ++i) {
        const json& child = (*kids)[i];
        // The name as written, before overrides: a child renamed by an override is still addressed
        // by its original name.
        const std::string childAs = childName(child);
        std::vector<Layer> childLayers;
        std::vector<PendingChild> childPending;
        for (const PendingChild& p : pending) {
          // A child without a readable name cannot be addressed, so no override goes to it.
          if (childAs.empty()) break;
          // An entry for "Panel" becomes a layer of the child Panel. One for "Panel/Title" goes
          // down to it as "Title" and is not marked yet, since Title may turn out not to exist.
          // "Panel2/Title" is left alone, because the character after "Panel" is not a slash.
          if (p.path == childAs) {
            childLayers.push_back({p.obj, p.scope, p.at});
            used_[p.id] = 1;
          } else if (p.path.size() > childAs.size() && p.path.compare(0, childAs.size(), childAs) == 0 &&
                     p.path[childAs.size()] == '/') {
            childPending.push_back({p.path.substr(childAs.size() + 1), p.obj, p.scope, p.at, p.id});
          }
        }
        compileObject(child, at.key("children").index(i), scope, index, childLayers, std::move(childPending));
      }
    }
  }
  // Runs after all children are built, when entries with longer paths have had their chance to be
  // marked on a deeper level.
  for (size_t k = firstOwn; k < pending.size(); ++k)
    if (!used_[pending[k].id])
      fault(pending[k].at, "no child " + inQuotes(pending[k].path) + " under " + inQuotes(name));
  return index;
}

// Puts the root of a template in the place of the placement object and returns its node index, or
// -1. The root is built by compileObject like any other object, with the overrides of the
// placement as layers.
int Compiler::placeTemplate(const json& obj, const Where& at, int scope, int parent, const std::vector<Layer>& layers,
                            std::vector<PendingChild> pending) {
  checkKeys(obj, kPlacementKeys, at, " (a placement sets it in \"overrides\")");
  const Where pathAt = at.key("template");
  const json& pathValue = obj["template"];
  if (!pathValue.is_string()) {
    fault(pathAt, "expected a template path");
    markUsed(pending);
    return -1;
  }
  const std::string path = pathValue.get<std::string>();
  if (auto why = templatePathFault(path)) {
    fault(pathAt, *why);
    markUsed(pending);
    return -1;
  }
  // A template that is still being expanded must not be placed again. While A expands B, a
  // placement of A in B gives "A -> B -> A".
  if (auto loop = std::find_if(chain_.begin(), chain_.end(), [&](const Expansion& e) { return e.path == path; });
      loop != chain_.end()) {
    std::string text;
    for (auto it = loop; it != chain_.end(); ++it) text += it->path + " -> ";
    fault(pathAt, "template cycle: " + text + path);
    markUsed(pending);
    return -1;
  }
  // Bounds the recursion for a long chain in which no template repeats.
  if (chain_.size() >= kMaxTemplateDepth) {
    fault(pathAt, "templates nested too deep");
    markUsed(pending);
    return -1;
  }
  TemplateDoc& t = lookupTemplate(path);
  // Only absence is reported here; if the file exists but is not `ok`, lookupTemplate has already
  // said why.
  if (!t.exists) fault(pathAt, "no template " + inQuotes(path));
  if (!t.ok) {
    markUsed(pending);
    return -1;
  }
  // Placement name, then the placement's overrides, then overrides from further out.
  std::vector<Layer> placed;
  if (auto name = obj.find("name"); name != obj.end() && !name->is_null()) {
    // The name is wrapped in an object of its own so that it takes part in the layering like any
    // override. With the placement's place beside it, a bad name is reported at the placement's
    // "name" key. A name inside "overrides" comes later and wins.
    synthetic_.push_back(json::object({{"name", *name}}));
    placed.push_back({&synthetic_.back(), scope, at});
  }
  if (auto ov = obj.find("overrides"); ov != obj.end() && !ov->is_null()) {
    if (!ov->is_object()) fault(at.key("overrides"), "expected an object");
    else placed.push_back({&*ov, scope, at.key("overrides")});
  }
  placed.insert(placed.end(), layers.begin(), layers.end());
  // The template's own paths are read in this new scope, while the layers keep the scope of the
  // placing file. A path in an override therefore names an object as seen by the file that wrote
  // it.
  const int inner = static_cast<int>(scopes_.size());
  scopes_.push_back({});
  chain_.push_back({path, at});
  const int node = compileObject(t.doc["root"], {t.file, "/root"}, inner, parent, placed, std::move(pending));
  chain_.pop_back();
  // Looked up by index again, because placements inside the template may have made scopes_ grow
  // and move.
  scopes_[static_cast<size_t>(inner)].root = node;
  // Recorded in the placing scope, where resolve lets a path start at the name of a placed root.
  if (node >= 0) scopes_[static_cast<size_t>(scope)].placements.push_back(node);
  return node;
}

void Compiler::readObjectKeys(NodeSpec& n, const json& obj, const Where& at, const std::vector<Layer>& layers) {
  // The object itself comes first and is the weakest, so a layer beats it.
  std::vector<Source> sources{{&obj, at}};
  for (const Layer& l : layers) sources.push_back({l.obj, l.at});
  auto get = [&](const char* key) { return pickKey(sources, key); };

  if (auto [v, w] = get("name"); v) {
    // Object paths are split at "/" and may not have empty parts, so a name with a slash or an
    // empty one could not be addressed.
    if (v->is_string() && !v->get<std::string>().empty() && v->get<std::string>().find('/') == std::string::npos)
      n.name = v->get<std::string>();
    else fault(w, "a name is a non-empty string without \"/\"");
  }
  if (auto [v, w] = get("tag"); v) {
    if (v->is_string()) n.tag = v->get<std::string>();
    else fault(w, "expected a string");
  }
  for (auto [key, dst] : {std::pair{"active", &n.active}, std::pair{"persistent", &n.persistent}}) {
    if (auto [v, w] = get(key); v) {
      if (v->is_boolean()) *dst = v->get<bool>();
      else fault(w, "expected true or false");
    }
  }
  // Two numbers are enough for position, with z = 0, and for scale, with z = 1, so that a flat
  // object keeps its depth. eulerAngles has no such default and needs all three.
  if (auto [v, w] = get("position"); v) n.position = readVec3(*v, w, *this, 0.f);
  if (auto [v, w] = get("eulerAngles"); v) n.eulerAngles = readVec3(*v, w, *this);
  if (auto [v, w] = get("scale"); v) n.scale = readVec3(*v, w, *this, 1.f);
  if (auto [v, w] = get("rotation"); v) n.rotation = readFloat(*v, w, *this);

  // Rectangle keys merge one by one over the object's "rect" and each layer's.
  std::vector<Source> rects;
  for (const auto& [o, w] : sources) {
    auto it = o->find("rect");
    if (it == o->end() || it->is_null()) continue;
    if (!it->is_object()) {
      fault(w.key("rect"), "expected an object");
      continue;
    }
    checkKeys(*it, kRectKeys, w.key("rect"));
    rects.push_back({&*it, w.key("rect")});
  }
  if (rects.empty()) return;
  n.rect = true;
  // If the template's rect sets pivot and sizeDelta and an override's rect only sizeDelta, the
  // pivot stays the template's. A plain pickKey on "rect" would lose it.
  for (auto [key, dst] : {std::pair{"anchorMin", &n.anchorMin}, std::pair{"anchorMax", &n.anchorMax},
                          std::pair{"anchoredPosition", &n.anchoredPosition}, std::pair{"sizeDelta", &n.sizeDelta},
                          std::pair{"pivot", &n.pivot}})
    if (auto [v, w] = pickKey(rects, key); v) *dst = readVec2(*v, w, *this);
}

void Compiler::readComponents(int node, const json& obj, const Where& at, int scope, const std::vector<Layer>& layers) {
  // The references n and raw hold through the whole method, as nothing is added to nodes or raw_
  // here.
  NodeSpec& n = tree_->nodes[static_cast<size_t>(node)];
  auto& raw = raw_[static_cast<size_t>(node)];
  if (auto comps = obj.find("components"); comps != obj.end() && !comps->is_null()) {
    const Where listAt = at.key("components");
    if (!comps->is_array()) fault(listAt, "expected an array");
    for (size_t i = 0; comps->is_array() && i < comps->size(); ++i) {
      const json& c = (*comps)[i];
      const Where cAt = listAt.index(i);
      auto type = c.is_object() ? c.find("type") : c.end();
      // is_object must be tested first: for other values `type` is only a placeholder.
      if (!c.is_object() || type == c.end() || !type->is_string()) {
        fault(cAt, "expected a component: {\"type\": TypeName, field: value, ...}");
        continue;
      }
      const std::string typeName = type->get<std::string>();
      const TypeInfo* info = TypeInfo::find(typeName);
      if (!info) {
        fault(cAt.key("type"), "unknown component type " + inQuotes(typeName));
        continue;
      }
      if (!info->creatable()) {
        fault(cAt.key("type"), "component type " + inQuotes(typeName) + " cannot be created");
        continue;
      }
      RawComponent fields;
      for (auto f = c.begin(); f != c.end(); ++f)
        if (f.key() != "type") fields.push_back({f.key(), &*f, cAt.key(f.key()), scope});
      // Node, raw values and place each gain one entry together. A refused component has left the
      // loop before this point and gets none, so the indices keep matching.
      n.components.push_back({info, {}});
      raw.push_back(std::move(fields));
      componentAt_[static_cast<size_t>(node)].push_back(cAt);
    }
  }
  // Comes after the object's own components, because a layer can only change fields of a component
  // that is already there and cannot add one.
  for (const Layer& l : layers) {
    auto map = l.obj->find("components");
    if (map == l.obj->end() || map->is_null()) continue;
    const Where mapAt = l.at.key("components");
    if (!map->is_object()) {
      fault(mapAt, "expected a map from component type name to field values");
      continue;
    }
    for (auto e = map->begin(); e != map->end(); ++e) {
      const Where eAt = mapAt.key(e.key());
      // The type name must be the same; a base type does not match. If the object has several
      // components of that type, the first one is meant.
      auto match = std::find_if(n.components.begin(), n.components.end(),
                                [&](const ComponentSpec& c) { return c.type->name() == e.key(); });
      if (match == n.components.end()) {
        fault(eAt, inQuotes(n.name) + " has no component " + e.key());
        continue;
      }
      if (!e->is_object()) {
        fault(eAt, "expected an object of field values");
        continue;
      }
      RawComponent& fields = raw[static_cast<size_t>(match - n.components.begin())];
      for (auto f = e->begin(); f != e->end(); ++f) {
        RawField value{f.key(), &*f, eAt.key(f.key()), l.scope};
        auto same = std::find_if(fields.begin(), fields.end(), [&](const RawField& r) { return r.name == f.key(); });
        // Replaces the place and scope along with the value, so that paths in the new value
        // resolve in the file of the override. A null put in here leaves the field unset, since
        // readFields passes over null.
        if (same != fields.end()) *same = std::move(value);
        else fields.push_back(std::move(value));
      }
    }
  }
}

void Compiler::addChildOverrides(const Layer& layer, std::vector<PendingChild>& pending) {
  auto map = layer.obj->find("children");
  if (map == layer.obj->end() || map->is_null()) return;
  const Where mapAt = layer.at.key("children");
  if (!map->is_object()) {
    fault(mapAt, "expected a map from child path to overrides");
    return;
  }
  for (auto e = map->begin(); e != map->end(); ++e) {
    const Where eAt = mapAt.key(e.key());
    if (!e->is_object()) {
      fault(eAt, "expected an object of overrides");
      continue;
    }
    // The id is taken before used_ grows by one on the next line, so it is the index of this
    // entry's flag.
    pending.push_back({e.key(), &*e, layer.scope, eAt, used_.size()});
    used_.push_back(0);
  }
}

// Finds the name a child will be addressed by before it is built, since its overrides have to be
// sorted out first. A placement without a name of its own takes that of the template's root, which
// may be a placement in turn. An empty result means that no name was found.
std::string Compiler::childName(const json& child, int depth) {
  if (!child.is_object()) return "";
  if (auto name = child.find("name"); name != child.end() && name->is_string()) return name->get<std::string>();
  auto path = child.find("template");
  // The depth limit ends the search when the roots of templates place each other in a circle; the
  // cycle itself is reported by placeTemplate.
  if (path == child.end() || !path->is_string() || depth > kMaxTemplateDepth) return "";
  TemplateDoc& t = lookupTemplate(path->get<std::string>());
  return t.ok ? childName(t.doc["root"], depth + 1) : "";
}

// Collects every node reached by following the names from segs[i] on. Siblings of the same name
// are all followed, which lets resolve notice a path that is not unique.
void Compiler::descend(int node, const std::vector<std::string>& segs, size_t i, std::vector<int>& out) const {
  if (i == segs.size()) {
    out.push_back(node);
    return;
  }
  for (int ch : tree_->nodes[static_cast<size_t>(node)].children)
    if (tree_->nodes[static_cast<size_t>(ch)].name == segs[i]) descend(ch, segs, i + 1, out);
}

// Turns an object path into the index of exactly one node. It needs the complete tree, so it is
// used from the readers that readFields calls.
int Compiler::resolve(int scope, const std::string& path, const Where& at) {
  const Scope& s = scopes_[static_cast<size_t>(scope)];
  if (path == ".") {
    if (s.root >= 0) return s.root;
    fault(at, "\".\" names a template's root; a scene has none");
    return -1;
  }
  std::vector<std::string> segs;
  size_t start = 0;
  // Splits at each slash: "A/B" gives A and B. A doubled, leading or trailing slash leaves an
  // empty part, as does an empty path, and the test below refuses them all.
  while (true) {
    const size_t slash = path.find('/', start);
    segs.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  if (std::any_of(segs.begin(), segs.end(), [](const std::string& p) { return p.empty(); })) {
    fault(at, "bad object path " + inQuotes(path));
    return -1;
  }
  std::vector<int> found;
  // In a template the path starts below the root, whose name is not part of it. In a scene the
  // first part names a root object, so the descent goes on from the second.
  if (s.root >= 0) {
    descend(s.root, segs, 0, found);
  } else {
    for (int r : tree_->roots)
      if (tree_->nodes[static_cast<size_t>(r)].name == segs[0]) descend(r, segs, 1, found);
  }
  // Only when the plain way finds nothing may the path start at a template placed anywhere in this
  // scope. With Menu placed under Canvas, "Menu/Start" works as well as "Canvas/Menu/Start".
  if (found.empty())
    for (int p : s.placements)
      if (tree_->nodes[static_cast<size_t>(p)].name == segs[0]) descend(p, segs, 1, found);
  // The same node reached in two ways must count once, or a good path would be called ambiguous;
  // unique only removes neighbours, hence the sort.
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  if (found.empty()) {
    fault(at, "no object " + inQuotes(path));
    return -1;
  }
  // An ambiguous path is refused instead of taking the first match, so a second object of the same
  // name cannot silently change what a reference means.
  if (found.size() > 1) {
    fault(at, "object path " + inQuotes(path) + " matches " + std::to_string(found.size()) + " objects");
    return -1;
  }
  return found[0];
}

// The second pass: turns the raw values, with all overrides merged in by now, into the fields of
// each component.
void Compiler::readFields() {
  for (size_t n = 0; n < tree_->nodes.size(); ++n) {
    for (size_t c = 0; c < raw_[n].size(); ++c) {
      ComponentSpec& comp = tree_->nodes[n].components[c];
      for (const RawField& rf : raw_[n][c]) {
        const FieldInfo* info = comp.type->findField(rf.name);
        if (!info) {
          fault(rf.at, "unknown field " + inQuotes(rf.name) + " on " + comp.type->name());
          continue;
        }
        // Null leaves the field unset. The test stands after the name lookup, so a misspelled
        // field is reported even if its value is null.
        if (rf.value->is_null()) continue;
        FieldSpec value;
        // The reader has reported what is wrong with a refused value; it is left out of the
        // component, and its siblings are still read.
        if (readField(*info, *rf.value, rf.scope, rf.at, *this, value)) comp.fields.push_back(std::move(value));
      }
      if (checkRequired_) checkRequired(comp.type, raw_[n][c], componentAt_[n][c]);
    }
  }
}

// Looks at the raw values after the overrides are merged, so a placement can supply what its
// template leaves open. The fields of base types are covered by walking up the chain, as ownFields
// is asked for one type at a time.
void Compiler::checkRequired(const TypeInfo* type, const RawComponent& fields, const Where& at) {
  for (const TypeInfo* t = type; t; t = t->base())
    for (const FieldInfo& f : t->ownFields()) {
      if (!f.required) continue;
      auto set = std::find_if(fields.begin(), fields.end(), [&](const RawField& r) { return r.name == f.name; });
      const json* v = set == fields.end() ? nullptr : set->value;
      // Null, an empty array and an empty string count as missing; 0 and false are values and
      // pass.
      const bool empty = !v || v->is_null() || (v->is_array() && v->empty()) ||
                         (v->is_string() && v->get_ref<const std::string&>().empty());
      if (empty) fault(at, "missing " + inQuotes(f.name) + " (" + type->name() + " cannot work without it)");
    }
}

}  // namespace

using nlohmann::json;

CompileResult compileSceneFile(SceneFileKind kind, const std::string& fileName, const std::string& text,
                               const SceneSource& source, const std::string& selfPath) {
  try {
    return Compiler(source).run(kind, fileName, text, selfPath);
  } catch (const json::exception& e) {
    // The reader checks every type before it asks for it; this only guards the game against a slip.
    return {nullptr, {{fileName, "", "unreadable: " + jsonErrorReason(e)}}};
  }
}

}  // namespace eng
