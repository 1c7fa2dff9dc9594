#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/render/Renderer.h"
#include "platform/runner/harness/TargetFinder.h"
#include "platform/runner/loop/GameLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

namespace {

// One question from the page's test driver, as JSON: {"where": NAME or [x, y]} for the screen
// pixel a finger would touch (y up) and the object's width there, {"active": NAME} for whether it is shown,
// {"load": SCENE} to load a scene at the end of the frame (as --scene does, for a look at each one). Every
// answer also carries the scene, the run's clock, the game's clock (which stands still while the game is
// suspended), the screen's size and how much of the preloading scene's files has come, so a driver plays
// by game time.
std::string answer(const std::string& question) {
  using nlohmann::json;
  eng::Engine* running = eng::GameLoop::pageEngine();
  if (!running) return json::object().dump();
  eng::Engine& engine = *running;
  json out = {{"scene", engine.scenes().activeSceneName()}, {"time", engine.time().unscaledTime()},
              {"gameTime", engine.time().time()},           {"frame", engine.time().frameCount()},
              {"width", engine.renderer().width()},         {"height", engine.renderer().height()},
              {"preload", engine.scenes().preloadProgress()}};
  const json q = json::parse(question, nullptr, false);
  if (!q.is_object()) return out.dump();
  eng::TargetFinder finder(engine.world());
  std::string error;
  if (const auto where = q.find("where"); where != q.end()) {
    eng::ScriptTarget target;
    if (where->is_string()) target.object = where->get<std::string>();
    else if (where->is_array() && where->size() == 2 && (*where)[0].is_number() && (*where)[1].is_number())
      target.point = {(*where)[0].get<float>(), (*where)[1].get<float>()};
    if (const auto p = finder.screenPoint(target, error)) out["point"] = {p->x, p->y};
    else out["error"] = error;
    const eng::GameObject* go = target.isPoint() ? nullptr : finder.findActive(target.object, error);
    out["objectWidth"] = go ? finder.screenWidthOf(*go) : finder.fingerWidth();
  }
  if (const auto active = q.find("active"); active != q.end() && active->is_string())
    out["active"] = finder.findActive(active->get<std::string>(), error) != nullptr;
  if (const auto load = q.find("load"); load != q.end() && load->is_string())
    engine.scenes().LoadScene(load->get<std::string>());
  return out.dump();
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* sizzle_probe(const char* question) {
  static std::string last;
  last = answer(question ? question : "");
  return last.c_str();
}
