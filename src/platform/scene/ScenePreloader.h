#pragma once
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/object/Value.h"

namespace eng {

class Resources;

// Decodes the pictures and sounds that a scene file names ahead of its load, one a frame, so
// that the load itself finds them ready (a loading screen has seconds to spare; a scene load
// that decodes its art would stall a frame for a quarter of a second). It holds what it
// decoded until the next scene load has taken it over.
class ScenePreloader {
 public:
  explicit ScenePreloader(Resources& resources) : resources_(resources) {}

  // Queues every sprite and clip that the scene (and the templates it places) names; a scene
  // that cannot be read queues nothing and says nothing, as its load will. False for such a scene.
  bool start(const std::string& sceneName);
  // Decodes the next queued resource, if any.
  void step();
  // Decodes every queued picture at once, side by side, and drops the queued sounds (a clip
  // decodes on its first play).
  void finishNow();
  // Starts decoding every queued picture on threads of their own, held by the resources until the
  // scene's load asks for them (the first scene, while the window opens), and drops the queue.
  void decodeAhead();
  // Drops the queue and what it holds (after a scene load).
  void clear();

  size_t pending() const { return queue_.size(); }

 private:
  Resources& resources_;
  std::deque<std::pair<FieldKind, std::string>> queue_;
  std::vector<SpritePtr> sprites_;
  std::vector<ClipPtr> clips_;
};

}  // namespace eng
