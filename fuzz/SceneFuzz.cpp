// Scene and template files as the loader reads them. The input is read as a scene, as a template
// and as the build order; the templates it places are the game's own, and "Prefabs/Fuzz" is the
// input itself, so that placements, overrides and cycles through it are explored too. A tree the
// reader accepts must hold together the way building relies on, or the run aborts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>

#include "AssetFiles.h"
#include "platform/scene/SceneCompiler.h"

using namespace eng;

namespace {

const std::string kSelf = "Prefabs/Fuzz";

[[noreturn]] void broken(const CompiledTree& tree, const std::string& why) {
  std::fprintf(stderr, "accepted tree of %s does not hold together: %s\n", tree.file.c_str(), why.c_str());
  std::abort();
}

void checkRef(const CompiledTree& tree, const NodeRef& ref, const char* what) {
  if (ref.node < 0 || ref.node >= static_cast<int>(tree.nodes.size())) broken(tree, std::string(what) + " node");
  const auto& components = tree.nodes[static_cast<size_t>(ref.node)].components;
  if (ref.component < -1 || ref.component >= static_cast<int>(components.size()))
    broken(tree, std::string(what) + " component");
}

// What SceneLoader::build takes for granted: parents before children, links both ways, every
// reference inside the tree, one resource or reference at least for a single-valued field.
void checkTree(const CompiledTree& tree) {
  const int count = static_cast<int>(tree.nodes.size());
  for (int root : tree.roots)
    if (root < 0 || root >= count || tree.nodes[static_cast<size_t>(root)].parent != -1) broken(tree, "root");
  for (int n = 0; n < count; ++n) {
    const NodeSpec& node = tree.nodes[static_cast<size_t>(n)];
    if (node.parent >= n) broken(tree, "a parent after its child");
    for (int child : node.children)
      if (child <= n || child >= count || tree.nodes[static_cast<size_t>(child)].parent != n) broken(tree, "child");
    for (const ComponentSpec& c : node.components) {
      if (!c.type) broken(tree, "component without a type");
      for (const FieldSpec& f : c.fields) {
        if (!f.field) broken(tree, "field without its info");
        const FieldKind kind = f.field->kind;
        const bool oneResource = kind == FieldKind::Sprite || kind == FieldKind::Clip || kind == FieldKind::Font;
        if (oneResource && f.resources.size() != 1) broken(tree, "resource field " + f.field->name);
        if ((kind == FieldKind::Object || kind == FieldKind::Component) && f.refs.size() != 1)
          broken(tree, "reference field " + f.field->name);
        for (const NodeRef& r : f.refs) checkRef(tree, r, "reference");
        for (const EventSpec& e : f.events) {
          checkRef(tree, e.target, "event target");
          if (e.argKind == ArgKind::Object || e.argKind == ArgKind::Component)
            checkRef(tree, e.argRef, "event argument");
        }
      }
    }
  }
}

std::set<std::string> sceneNames() {
  std::set<std::string> names;
  for (const auto& file : fuzz::jsonFiles(fuzz::assetsDir() / "scenes")) names.insert(file.stem().string());
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto templates = fuzz::templatesByPath();
  static const auto scenes = sceneNames();
  const std::string text(reinterpret_cast<const char*>(data), size);

  SceneSource source;
  source.readTemplate = [&text](const std::string& path) -> std::optional<SceneSource::File> {
    if (path == kSelf) return SceneSource::File{kSelf + ".json", text};
    const auto it = templates.find(path);
    if (it == templates.end()) return std::nullopt;
    return SceneSource::File{path + ".json", it->second};
  };
  // Seven names in eight exist, by a fixed hash: both answers are explored, the same on every run.
  source.hasResource = [](FieldKind, const std::string& path) { return std::hash<std::string>{}(path) % 8 != 0; };
  source.hasScene = [](const std::string& name) { return scenes.count(name) > 0; };

  for (const auto& [kind, self] : {std::pair{SceneFileKind::Scene, std::string()}, {SceneFileKind::Template, kSelf}}) {
    const CompileResult r = compileSceneFile(kind, "Fuzz.json", text, source, self);
    if (r.tree.get() == nullptr && r.faults.empty()) std::abort();  // refused without a reason
    if (r.tree && !r.faults.empty()) std::abort();                  // accepted in spite of its faults
    for (const SceneFault& f : r.faults)
      if (f.file.empty() || f.reason.empty() || (!f.path.empty() && f.path[0] != '/')) {
        std::fprintf(stderr, "a fault that does not say where or why: %s\n", f.text().c_str());
        std::abort();
      }
    if (r.tree) checkTree(*r.tree);
  }
  std::vector<SceneFault> faults;
  parseBuildOrder("build.json", text, faults);
  return 0;
}
