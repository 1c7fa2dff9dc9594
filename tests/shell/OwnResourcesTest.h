#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"
#include "support/EngineTest.h"
#include "support/TraceFile.h"

// A headless engine on resources written by the test: settings, scenes in a build order, small
// sprites, the font and the toast template. Restarts keep the stored settings file.
class OwnResourcesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::filesystem::create_directories(res());
    std::filesystem::create_directory_symlink(std::filesystem::path(SIZZLE_RESOURCE_DIR) / "Fonts", res() / "Fonts");
    write("Prefabs/Toast.json", R"({ "version": 1, "root": {
      "name": "Toast", "rect": {}, "components": [
        { "type": "Canvas", "sortingOrder": 100 },
        { "type": "ToastOverlay", "back": "Back", "message": "Back/Message" } ],
      "children": [ { "name": "Back", "active": false, "rect": { "sizeDelta": [640, 90] },
        "components": [{ "type": "Image" }],
        "children": [ { "name": "Message", "rect": {}, "components": [{ "type": "Text" }] } ] } ] } })");
    for (const char* scene : {"First", "Second", "LoadingScene", "MainMenuScene"})
      write(std::string("Scenes/") + scene + ".json", R"({ "version": 1, "objects": [] })");
    write("Scenes/build.json", R"({ "version": 1, "scenes": ["First", "Second", "LoadingScene", "MainMenuScene"] })");
    settings = {{"rateUrl", "https://store.example/rate"},
                {"moreGamesUrl", "https://store.example/search"},
                {"privacyPolicyUrl", "https://example.com/privacy"},
                {"connectivityProbeUrl", "http://127.0.0.1:9/"},
                {"pluginClassName", "com.example.Plugin"},
                {"parentalGate", "off"}};  // links behave as without a gate, except where a test turns it on
    restart();
  }

  // Starts the engine again with the settings as they are now, the same stored settings file and a
  // fresh trace; `platform` pretends to run there.
  void restart(const std::string& platform = "", int width = 1280, int height = 720, float dpi = 320) {
    engine.reset();
    std::ofstream(res() / "settings.json") << nlohmann::json(settings).dump();
    eng::EngineOptions options;
    options.resourceDir = res().string();
    options.platformName = platform;
    options.width = width;
    options.height = height;
    options.dpi = dpi;
    std::filesystem::remove(dir / "trace.jsonl");
    startEngine(options);
    engine->setDrawing(false);
  }

  std::filesystem::path res() const { return dir / "res"; }
  void write(const std::string& relative, const std::string& text) {
    const auto file = res() / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  // An 8x8 picture of one colour at this resource path.
  void writeSprite(const std::string& path, Uint8 red) {
    const auto file = res() / (path + ".png");
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, red, 80, 40, 255));
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
  }
  // Builds the objects of a scene file's text into the running scene.
  std::vector<eng::GameObject*> load(const std::string& sceneText) {
    return engine->scenes().loader().loadScene("test.json", sceneText);
  }

  // The trace events of one kind, in order.
  std::vector<nlohmann::json> events(const std::string& ev) const {
    return trace::only(trace::read(dir / "trace.jsonl"), ev);
  }
  // One string field of every trace event of one kind.
  std::vector<std::string> traced(const std::string& ev, const std::string& field) const {
    std::vector<std::string> out;
    for (const auto& e : events(ev)) out.push_back(e[field].get<std::string>());
    return out;
  }

  std::map<std::string, std::string> settings;
};
