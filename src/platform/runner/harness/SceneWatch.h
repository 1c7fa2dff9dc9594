#pragma once
#include <cstdint>
#include <string>
#include <unordered_set>

namespace eng {

class Engine;

// Tells when a scene is stuck: nothing on screen new to this visit of the scene (which objects are
// shown, their pictures, texts and fades; an idle cycle that repeats is nothing new) for `quiet`
// seconds of game time, or nothing to touch at all for `untouchable` seconds (a loading screen
// that never ends). Call afterFrame() after each engine step.
class SceneWatch {
 public:
  struct Limits {
    double quiet = 300;
    double untouchable = 12;
    double sampleEvery = 0.25;  // seconds between looks at the screen
  };

  SceneWatch() = default;
  explicit SceneWatch(Limits limits) : limits_(limits) {}

  // Empty while all is well; once stuck, why ("nothing new on screen for 300 s of game time").
  std::string afterFrame(Engine& engine);
  // A fingerprint of what the screen shows, without positions (items move under a finger).
  static std::uint64_t fingerprint(Engine& engine);

 private:
  void enter(const std::string& scene, double now);

  Limits limits_;
  std::string scene_;
  double lastNew_ = 0, lastTouchable_ = 0, nextSample_ = 0;
  std::unordered_set<std::uint64_t> seen_;
};

}  // namespace eng
