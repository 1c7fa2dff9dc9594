#include "platform/scene/SceneReferences.h"

#include <vector>

#include "platform/scene/SceneCompiler.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneTree.h"
#include "platform/services/Resources.h"

namespace eng {

std::optional<SceneReferences> SceneReferences::of(Resources& resources, const std::string& sceneName,
                                                   bool templateFields, bool resourcesComing) {
  const std::string file = "Scenes/" + sceneName;
  const auto text = resources.json(file);
  if (!text) return std::nullopt;
  SceneReferences refs;
  // The file's check asks for every resource and template it names: record them on the way.
  SceneSource source = SceneSource::fromResources(resources);
  source.hasResource = [&refs, resourcesComing, has = source.hasResource](FieldKind kind, const std::string& path) {
    refs.resources.insert({kind, path});
    return resourcesComing || has(kind, path);
  };
  source.readTemplate = [&refs, read = source.readTemplate](const std::string& path) {
    auto found = read(path);
    if (found) refs.templates.insert(path);
    return found;
  };
  const CompileResult scene = compileSceneFile(SceneFileKind::Scene, file + ".json", *text, source);
  if (!scene.tree) return std::nullopt;
  refs.hiddenSprites = spritesOf(*scene.tree).hidden;
  if (!templateFields) return refs;
  // A template that a field only names is checked for existence there: read each one, until no new one comes.
  std::set<std::string> read;
  for (bool more = true; more;) {
    more = false;
    const std::vector<std::string> known(refs.templates.begin(), refs.templates.end());
    for (const std::string& path : known) {
      if (!read.insert(path).second) continue;
      more = true;
      if (auto t = source.readTemplate(path))
        validateSceneFile(SceneFileKind::Template, t->name, t->text, source, path);
    }
  }
  return refs;
}

}  // namespace eng
