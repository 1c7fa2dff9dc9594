#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/object/Value.h"

namespace eng {

class Engine;
class GameObject;
class SceneLoader;
class ScenePreloader;
class Transform;

// Scenes by name (assets/scenes/NAME.json, built to resources/Scenes/NAME.json) or by build index
// (the order in resources/Scenes/build.json). A load asked for during a frame replaces the running
// scene at the end of that frame; objects kept across loads stay.
class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();

  void LoadScene(const std::string& name);
  void LoadScene(int buildIndex);
  void ReloadScene();
  // Loads at once (runner start, tests); false, with one error in the log, when it cannot.
  bool LoadSceneNow(const std::string& name);
  // Engine side: carries out a load asked for during this frame, or, while the scene's files
  // are still to come (SceneFiles), at the end of the frame they have come in.
  void applyPending();

  const std::string& activeSceneName() const { return active_; }
  int activeSceneIndex() const;
  int sceneCountInBuildSettings() const;
  const std::vector<std::string>& buildOrder() const;
  // Why the build order is empty (a missing or damaged file); empty when it was read.
  const std::string& buildOrderError() const {
    buildOrder();
    return buildOrderError_;
  }

  // Starts decoding the pictures and sounds of a scene to come, one a frame, so that its load
  // finds them ready. Each load afterwards lets go of the pictures and sounds that no object
  // holds any more, so only the running scene's and the coming one's stay in memory. False when
  // the scene cannot be read, so its load will fail.
  bool PreloadScene(const std::string& name);
  // How much of the preloading scene's files has come, 0 to 1: in the browser they are fetched
  // (SceneFiles); on the desktop, and with no preload, 1.
  float preloadProgress() const;
  // Engine side, at the end of each frame: one step of the preload; after a load's first frame, the
  // pictures that only hidden objects hold let go of their pixels.
  void stepPreload();

  // Called after each load, once the new objects have run Awake and OnEnable.
  int addSceneLoadedListener(std::function<void(const std::string& scene)> fn);
  void removeSceneLoadedListener(int id);

  // A template's objects under `parent` (or as a root), constructed at once; null, with one
  // error, if it cannot be read.
  GameObject* Instantiate(const std::string& prefabPath, Transform* parent = nullptr);
  // A copy of a live object and its subtree, made from the data it was loaded from, with the
  // original's current placement and active flags; null, with one error, for objects made by code.
  GameObject* Instantiate(GameObject& original, Transform* parent, bool worldPositionStays = false);
  // The object `name` kept across loads: the one there is, else one made from `prefabPath`, named
  // so and kept; null, with one error, if the template cannot be read.
  GameObject* InstantiateKept(const std::string& name, const std::string& prefabPath);

  // The file reader behind the loads (tests feed it text).
  SceneLoader& loader() { return *loader_; }

 private:
  bool load(const std::string& name);
  void readBuildOrder() const;

  Engine& engine_;
  std::string active_;
  std::string pending_;
  bool hasPending_ = false;
  int framesToHiddenCheck_ = 0;  // ends of frame until the loaded scene's hidden pictures let go
  mutable std::vector<std::string> buildOrder_;
  mutable bool buildOrderRead_ = false;
  mutable std::string buildOrderError_;  // why there is no build order; empty when there is one
  std::map<int, std::function<void(const std::string&)>> listeners_;
  int nextListener_ = 1;
  std::unique_ptr<SceneLoader> loader_;
  std::unique_ptr<ScenePreloader> preloader_;
};

}  // namespace eng
