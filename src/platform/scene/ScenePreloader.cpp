#include "platform/scene/ScenePreloader.h"

#include "platform/files/SceneFiles.h"
#include "platform/scene/SceneReferences.h"
#include "platform/services/Resources.h"

namespace eng {

bool ScenePreloader::start(const std::string& sceneName) {
  scene_ = sceneName;
  SceneFiles::request(sceneName);
  // Files on their way count as there: the scene's load checks them once they have come.
  const auto refs = SceneReferences::of(resources_, sceneName, false, !SceneFiles::ready(sceneName));
  if (!refs) return false;
  // What is in memory already (the step before showed it too) is held at once, before the end of
  // the frame lets go of it; the rest decodes one a frame.
  queue_.clear();
  for (const auto& [kind, path] : refs->resources) {
    if (kind == FieldKind::Sprite) {
      if (refs->hiddenSprites.count(path)) continue;  // read when it first shows
      if (SpritePtr s = resources_.spriteIfDecoded(path)) {
        sprites_.push_back(std::move(s));
        continue;
      }
    } else if (kind != FieldKind::Clip) {
      continue;
    } else if (ClipPtr c = resources_.clipIfDecoded(path)) {
      clips_.push_back(std::move(c));
      continue;
    }
    queue_.emplace_back(kind, path);
  }
  return true;
}

float ScenePreloader::progress() const { return scene_.empty() ? 1.f : SceneFiles::progress(scene_); }

void ScenePreloader::step() {
  if (queue_.empty() || !SceneFiles::ready(scene_)) return;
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
  scene_.clear();
  queue_.clear();
  sprites_.clear();
  clips_.clear();
}

}  // namespace eng
