#pragma once
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/runner/harness/TargetFinder.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Prefs.h"
#include "support/EngineTest.h"
#include "support/TraceFile.h"

// The game's own scenes and templates from the built resources, with the privacy answer given,
// driven by real taps (a finger down and up on an object's middle) and stepped game time.
class RealSceneTest : public EngineTest {
 protected:
  // Starts the engine on `scene`, with these settings stored first.
  void startOn(const std::string& scene, const std::vector<std::pair<std::string, int>>& stored = {}) {
    startEngine();
    engine->setDrawing(false);
    engine->prefs().SetInt("PP Accepted", 1);
    for (const auto& [key, value] : stored) engine->prefs().SetInt(key, value);
    ASSERT_TRUE(engine->scenes().LoadSceneNow(scene)) << scene;
    step();
  }
  // The active object at this name or path suffix; a failure when there is none.
  eng::GameObject* shown(const std::string& path) {
    eng::GameObject* go = world().Find(path);
    if (!go || !go->activeInHierarchy()) ADD_FAILURE() << path << " is not shown";
    return go;
  }
  bool isShown(const std::string& path) {
    eng::GameObject* go = world().Find(path);
    return go && go->activeInHierarchy();
  }
  void tap(const std::string& path) {
    eng::GameObject* go = shown(path);
    if (!go) return;
    const eng::Vec2 at = eng::TargetFinder::screenPointOf(*go);
    engine->input().pushPointer(eng::PointerPhase::Down, 0, at);
    step();
    engine->input().pushPointer(eng::PointerPhase::Up, 0, at);
    step(2);
  }
  void backKey() {
    engine->input().pushBackKey();
    step();
  }
  std::vector<nlohmann::json> events(const std::string& ev) const {
    return trace::only(trace::read(dir / "trace.jsonl"), ev);
  }
};
