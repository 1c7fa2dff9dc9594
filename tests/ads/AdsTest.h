#pragma once
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/house/HouseAdNetwork.h"
#include "platform/object/World.h"
#include "platform/scene/SceneManager.h"
#include "support/EngineTest.h"
#include "support/TraceFile.h"

// The built resources with a scene "Level" added and settings the test can change; the manager is
// made the way the main menu makes it.
class AdsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    namespace fs = std::filesystem;
    const fs::path built(SIZZLE_RESOURCE_DIR);
    fs::create_directories(res() / "Scenes");
    for (const auto& entry : fs::directory_iterator(built))
      if (entry.path().filename() != "Scenes" && entry.path().filename() != "settings.json")
        fs::create_directory_symlink(entry.path(), res() / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(built / "Scenes"))
      if (entry.path().filename() != "build.json")
        fs::create_symlink(entry.path(), res() / "Scenes" / entry.path().filename());
    std::ofstream(res() / "Scenes" / "Level.json") << R"({ "version": 1, "objects": [] })";
    nlohmann::json order = nlohmann::json::parse(std::ifstream(built / "Scenes" / "build.json"));
    order["scenes"].push_back("Level");
    std::ofstream(res() / "Scenes" / "build.json") << order.dump();
    restart();
  }

  // Starts the engine again with the built settings and these on top, and a fresh trace; options
  // give the screen.
  void restart(const std::map<std::string, std::string>& overrides = {}, eng::EngineOptions options = {}) {
    engine.reset();
    nlohmann::json settings =
        nlohmann::json::parse(std::ifstream(std::filesystem::path(SIZZLE_RESOURCE_DIR) / "settings.json"));
    for (const auto& [key, value] : overrides) settings[key] = value;
    std::ofstream(res() / "settings.json") << settings.dump();
    std::filesystem::remove(dir / "trace.jsonl");
    options.resourceDir = res().string();
    startEngine(options);
    engine->setDrawing(false);
  }

  // "AdsManager" from its template, kept across loads, as the main menu makes it.
  AdsManager* makeManager() {
    eng::GameObject* object = engine->scenes().Instantiate("Prefabs/AdsManager");
    EXPECT_NE(object, nullptr);
    if (!object) return nullptr;
    world().DontDestroyOnLoad(object);
    object->setName("AdsManager");
    return object->GetComponent<AdsManager>();
  }

  HouseAdNetwork& net() { return dynamic_cast<HouseAdNetwork&>(engine->ads()); }
  std::vector<nlohmann::json> events(const std::string& ev) const {
    return trace::only(trace::read(dir / "trace.jsonl"), ev);
  }
  // How many `ad` events of this op and format the trace holds.
  int adCount(const std::string& op, const std::string& format) const {
    int n = 0;
    for (const auto& e : events("ad")) n += e["op"] == op && e["format"] == format;
    return n;
  }

  std::filesystem::path res() const { return dir / "res"; }
};
