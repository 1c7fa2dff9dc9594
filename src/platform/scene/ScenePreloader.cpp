#include "platform/scene/ScenePreloader.h"

#include <set>

#include "platform/scene/SceneLoader.h"
#include "platform/services/Resources.h"

namespace eng {

bool ScenePreloader::start(const std::string& sceneName) {
  const std::string file = "Scenes/" + sceneName;
  const auto text = resources_.json(file);
  if (!text) return false;
  // The file's check asks for every resource it names: record them on the way.
  std::set<std::pair<FieldKind, std::string>> named;
  SceneSource source = SceneSource::fromResources(resources_);
  source.hasResource = [&named, has = source.hasResource](FieldKind kind, const std::string& path) {
    if (kind == FieldKind::Sprite || kind == FieldKind::Clip) named.insert({kind, path});
    return has(kind, path);
  };
  if (!validateSceneFile(SceneFileKind::Scene, file + ".json", *text, source).empty()) return false;
  // What is in memory already (the step before showed it too) is held at once, before the end of
  // the frame lets go of it; the rest decodes one a frame.
  queue_.clear();
  for (const auto& [kind, path] : named) {
    if (kind == FieldKind::Sprite) {
      if (SpritePtr s = resources_.spriteIfDecoded(path)) {
        sprites_.push_back(std::move(s));
        continue;
      }
    } else if (ClipPtr c = resources_.clipIfDecoded(path)) {
      clips_.push_back(std::move(c));
      continue;
    }
    queue_.emplace_back(kind, path);
  }
  return true;
}

void ScenePreloader::step() {
  if (queue_.empty()) return;
  const auto [kind, path] = queue_.front();
  queue_.pop_front();
  if (kind == FieldKind::Sprite) {
    if (SpritePtr s = resources_.sprite(path)) sprites_.push_back(std::move(s));
  } else if (ClipPtr c = resources_.clip(path)) {
    clips_.push_back(std::move(c));
  }
}

void ScenePreloader::finishNow() {
  std::vector<std::string> paths;
  for (const auto& [kind, path] : queue_)
    if (kind == FieldKind::Sprite) paths.push_back(path);
  queue_.clear();
  for (SpritePtr& s : resources_.sprites(paths))
    if (s) sprites_.push_back(std::move(s));
}

void ScenePreloader::decodeAhead() {
  std::vector<std::string> paths;
  for (const auto& [kind, path] : queue_)
    if (kind == FieldKind::Sprite) paths.push_back(path);
  queue_.clear();
  resources_.decodeAhead(paths);
}

void ScenePreloader::clear() {
  queue_.clear();
  sprites_.clear();
  clips_.clear();
}

}  // namespace eng
