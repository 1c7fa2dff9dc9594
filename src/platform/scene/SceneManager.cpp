/*
 * Carries scene changes from a request to a built world, and makes objects from templates or live
 * originals. A request by name or build index is only stored; applyPending takes it up once the
 * scene's files are ready and runs the same load that LoadSceneNow calls directly. That load reads
 * and checks the file before it clears the world, so a refused scene leaves the running one in
 * place. stepPreload feeds the preloader between loads and counts down to the release of hidden
 * pictures.
 */
#include "platform/scene/SceneManager.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TraceEvents.h"
#include "platform/files/SceneFiles.h"
#include "platform/object/World.h"
#include "platform/render/Renderer.h"
#include "platform/scene/HiddenSprites.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/ScenePreloader.h"
#include "platform/scene/SceneTree.h"
#include "platform/scene/TemplatePath.h"
#include "platform/services/Resources.h"
#include "platform/time/Time.h"

namespace eng {

namespace {
const char* const kBuildOrder = "Scenes/build";
}  // namespace

SceneManager::SceneManager(Engine& engine)
    : engine_(engine),
      loader_(std::make_unique<SceneLoader>(engine.world(), engine.resources())),
      preloader_(std::make_unique<ScenePreloader>(engine.resources())) {}

// Defined here, where SceneLoader and ScenePreloader are complete types; the header only declares
// them, and unique_ptr cannot delete an incomplete type.
SceneManager::~SceneManager() = default;

// Nothing is checked yet: a bad name is logged when the load runs. A second request before then
// replaces the first.
void SceneManager::LoadScene(const std::string& name) {
  pending_ = name;
  hasPending_ = true;
}

// With 3 scenes in the order, 0 to 2 are accepted, while -1 and 3 are logged and leave an earlier
// pending request as it was.
void SceneManager::LoadScene(int buildIndex) {
  const auto& order = buildOrder();
  // Meaningful only after the buildOrder() call above, which reads the file on first use and sets
  // the error.
  if (!buildOrderError_.empty()) {
    Log::error("scene build index " + std::to_string(buildIndex) + " could not be loaded: " + buildOrderError_);
    return;
  }
  if (buildIndex < 0 || buildIndex >= static_cast<int>(order.size())) {
    Log::error("scene build index " + std::to_string(buildIndex) + " could not be loaded: the build order has " +
               std::to_string(order.size()) + " scenes");
    return;
  }
  LoadScene(order[static_cast<size_t>(buildIndex)]);
}

void SceneManager::ReloadScene() {
  if (active_.empty()) {
    Log::error("ReloadScene: no scene has been loaded");
    return;
  }
  LoadScene(active_);
}

bool SceneManager::LoadSceneNow(const std::string& name) { return load(name); }

bool SceneManager::PreloadScene(const std::string& name) { return preloader_->start(name); }

float SceneManager::preloadProgress() const { return preloader_->progress(); }

void SceneManager::stepPreload() {
  preloader_->step();
  // The new scene's first frame has started any preload it wants: the rest of what the load let go goes.
  engine_.resources().dropLetGo();
  // After the new scene's first whole frame, whatever it hides has been hidden: those pictures go.
  if (framesToHiddenCheck_ > 0 && --framesToHiddenCheck_ == 0)
    engine_.resources().letGoHidden(idleHolders(engine_.world(), engine_.renderer().lastFrame()));
}

void SceneManager::applyPending() {
  if (!hasPending_) return;
  // A scene with no loading screen before it waits here, its predecessor still running, for its files.
  if (!SceneFiles::ready(pending_)) {
    // Repeated on each call until the files are ready, so a name changed during the wait is asked
    // for in its turn.
    SceneFiles::request(pending_);
    return;
  }
  // The request is cleared before the load because a scene-loaded listener may call LoadScene;
  // clearing afterwards would lose that new request.
  hasPending_ = false;
  const std::string name = std::move(pending_);
  pending_.clear();
  load(name);
}

bool SceneManager::load(const std::string& name) {
  const std::string resource = "Scenes/" + name;
  const std::string failed = "scene \"" + name + "\" could not be loaded: ";
  if (const auto fault = sceneNameFault(name)) {
    Log::error(failed + *fault);
    return false;
  }
  const auto text = engine_.resources().json(resource);
  if (!text) {
    Log::error(failed + "no file " + resource + ".json");
    return false;
  }
  std::shared_ptr<const CompiledTree> scene;
  try {
    // Throws before anything is built, with the old scene still whole.
    scene = loader_->readScene(resource + ".json", *text);
  } catch (const SceneLoadError& e) {
    Log::error(failed + e.what());
    return false;
  }
  // The first scene has had no loading screen before it: its pictures decode side by side.
  if (active_.empty()) {
    preloader_->start(name);
    preloader_->finishNow();
  }
  engine_.world().clearScene();
  // The old scene's pictures that the new one does not name go before the new one's are decoded; a
  // reload shows the same, pictures its code names included.
  if (name != active_ && engine_.resources().letGoHidden(idleHolders(engine_.world(), engine_.renderer().lastFrame()),
                                                         spritesOf(*scene).shown) > 0)
    engine_.renderer().releaseFreedTextures();
  loader_->buildScene(scene);
  // The preloader lets go only after the new objects are built, and before releaseUnused, which
  // would otherwise find its pictures and sounds still held.
  preloader_->clear();
  engine_.resources().releaseUnused();
  // stepPreload takes this from 2 to 1, then to 0, where the hidden pictures go; another load in
  // between starts the count again.
  framesToHiddenCheck_ = 2;
  // Set after the reload test above, which needs the old name, and before the listeners, which may
  // ask for the active scene.
  active_ = name;
  engine_.time().markLevelLoaded();
  traceScene(engine_.trace(), name);
  // A listener may add or remove listeners: walk a copy, skipping those removed meanwhile.
  const auto listeners = listeners_;
  for (const auto& [id, fn] : listeners)
    if (listeners_.count(id)) fn(name);
  return true;
}

void SceneManager::readBuildOrder() const {
  // Set before reading, so a missing or faulty file is not read again on later calls.
  buildOrderRead_ = true;
  const auto text = engine_.resources().json(kBuildOrder);
  if (!text) {
    buildOrderError_ = std::string("no build order file ") + kBuildOrder + ".json";
    return;
  }
  std::vector<SceneFault> faults;
  buildOrder_ = parseBuildOrder(std::string(kBuildOrder) + ".json", *text, faults);
  if (!faults.empty()) {
    buildOrderError_ = faults.front().text();
    // One fault empties the whole order, so an index cannot lead to a wrong scene in a partly read
    // list.
    buildOrder_.clear();
  }
}

const std::vector<std::string>& SceneManager::buildOrder() const {
  if (!buildOrderRead_) readBuildOrder();
  return buildOrder_;
}

// Gives -1 when the active scene is not in the order, and the first index when it is listed twice.
int SceneManager::activeSceneIndex() const {
  const auto& order = buildOrder();
  const auto it = std::find(order.begin(), order.end(), active_);
  return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

int SceneManager::sceneCountInBuildSettings() const { return static_cast<int>(buildOrder().size()); }

// Ids count up from 1 and are not reused; the map is sorted by id, so listeners run in the order
// they were added.
int SceneManager::addSceneLoadedListener(std::function<void(const std::string& scene)> fn) {
  const int id = nextListener_++;
  listeners_.emplace(id, std::move(fn));
  return id;
}

void SceneManager::removeSceneLoadedListener(int id) { listeners_.erase(id); }

GameObject* SceneManager::Instantiate(const std::string& prefabPath, Transform* parent) {
  try {
    return loader_->instantiateTemplate(prefabPath, parent);
  } catch (const SceneLoadError& e) {
    Log::error("template \"" + prefabPath + "\" could not be instantiated: " + e.what());
    return nullptr;
  }
}

GameObject* SceneManager::InstantiateKept(const std::string& name, const std::string& prefabPath) {
  World& world = engine_.world();
  if (GameObject* found = world.Find(name)) return found;
  GameObject* made = Instantiate(prefabPath);
  if (!made) return nullptr;
  world.DontDestroyOnLoad(made);
  // The name is what the next call's Find looks for; without it, each call could make another
  // object.
  made->setName(name);
  return made;
}

GameObject* SceneManager::Instantiate(GameObject& original, Transform* parent, bool worldPositionStays) {
  GameObject* copy = loader_->instantiateCopy(original, parent, worldPositionStays);
  if (!copy)
    Log::error("Instantiate: \"" + original.name() +
               "\" was made by code, not loaded from a file, and cannot be copied");
  return copy;
}

}  // namespace eng
