#pragma once
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/object/Value.h"

namespace eng {

class Resources;

// Decodes the pictures and sounds that a scene file names ahead of its load, one a frame, so that
// the load itself finds them ready (a loading screen has seconds to spare; a scene load that decodes
// its art would stall a frame for a quarter of a second). Pictures that only its hidden objects name
// are left to be read when they show. It holds what it decoded until the next scene load has taken
// it over. Where the scene's files are still to come (SceneFiles), it asks for them and decodes once
// they have come.
class ScenePreloader {
 public:
  explicit ScenePreloader(Resources& resources) : resources_(resources) {}

  // Asks for the scene's files and queues every sprite and clip that the scene (and the templates
  // it places) names; a scene that cannot be read queues nothing and says nothing, as its load
  // will. False for such a scene.
  bool start(const std::string& sceneName);
  // Decodes the next queued resource, if any, once the scene's files have come.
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
  // How much of the started scene's files has come, 0 to 1; 1 with no scene started.
  float progress() const;

 private:
  Resources& resources_;
  std::string scene_;  // the scene started, until the next load
  std::deque<std::pair<FieldKind, std::string>> queue_;
  std::vector<SpritePtr> sprites_;
  std::vector<ClipPtr> clips_;
};

}  // namespace eng
