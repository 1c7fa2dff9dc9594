/*
 * Registers the probe component under the field and op names that scene texts use, and gives each
 * test an engine over its own resource folder. SetUp runs the base set-up, writes two sprites,
 * starts the engine on that folder and empties the journal, a static list shared by all probes. A
 * test then writes files, loads or validates a text, and looks objects up by path.
 */
#include "SceneFixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

#include "platform/object/TypeRegistration.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Resources.h"

using namespace eng;

ENG_TYPE(SceneProbe, Behaviour) {
  b.field("count", &SceneProbe::count);
  b.field("speed", &SceneProbe::speed);
  b.field("label", &SceneProbe::label);
  // The position of a name is its enum value, so this list must keep the order of Mode: index 1 is
  // "Fast".
  b.field("mode", &SceneProbe::mode, {"Slow", "Fast"});
  b.field("tint", &SceneProbe::tint);
  b.field("offset", &SceneProbe::offset);
  b.field("prefab", &SceneProbe::prefab);
  b.field("words", &SceneProbe::words);
  b.field("target", &SceneProbe::target);
  b.field("image", &SceneProbe::image);
  b.field("targets", &SceneProbe::targets);
  b.field("images", &SceneProbe::images);
  b.field("frames", &SceneProbe::frames);
  b.field("onDone", &SceneProbe::onDone);
  b.op("Bump", &SceneProbe::Bump);
  b.op("SetCount", &SceneProbe::SetCount);
  b.op("Hide", &SceneProbe::Hide);
}

std::vector<std::string>& SceneProbe::journal() {
  static std::vector<std::string> j;
  return j;
}

void SceneTest::SetUp() {
  EngineTest::SetUp();
  res = dir / "res";
  writeSprite("Sandbox/Steak");
  writeSprite("Sandbox/Grill");
  EngineOptions options;
  options.resourceDir = res.string();
  startEngine(options);
  engine->setDrawing(false);
  SceneProbe::journal().clear();
}

void SceneTest::write(const std::string& relative, const std::string& text) {
  const auto file = res / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

void SceneTest::writeSprite(const std::string& path) {
  const auto file = res / (path + ".png");
  std::filesystem::create_directories(file.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 80, 40, 255));
  IMG_SavePNG(s, file.string().c_str());
  SDL_FreeSurface(s);
}

SceneLoader& SceneTest::loader() { return engine->scenes().loader(); }

std::vector<GameObject*> SceneTest::load(const std::string& text) { return loader().loadScene("test.json", text); }

// Uses the same file name as load(), so a fault line can be compared with the message load()
// throws.
std::vector<std::string> SceneTest::faults(const std::string& text) {
  std::vector<std::string> out;
  for (const SceneFault& f :
       validateSceneFile(SceneFileKind::Scene, "test.json", text, SceneSource::fromResources(engine->resources())))
    out.push_back(f.text());
  return out;
}

// For "Canvas/Grill" the head "Canvas" picks a root and Transform::Find takes "Grill". A root that
// lacks the rest is passed over, so a later root of the same name can still match.
GameObject* SceneTest::find(const std::string& path) {
  const auto slash = path.find('/');
  const std::string head = path.substr(0, slash);
  for (Transform* r : world().roots()) {
    if (r->gameObject().name() != head) continue;
    if (slash == std::string::npos) return &r->gameObject();
    if (Transform* t = r->Find(path.substr(slash + 1))) return &t->gameObject();
  }
  return nullptr;
}
