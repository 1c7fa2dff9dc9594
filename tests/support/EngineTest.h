#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"

// A headless engine per test, with its own settings file and a log it records.
class EngineTest : public ::testing::Test {
 public:
  // The ad network of every engine a test starts whose options name none: none in the engine's own
  // tests, the house network in the game's (set by tests/ads/house/GameAdNetwork.cpp).
  static eng::AdNetworkFactory gameAdNetwork;

 protected:
  void SetUp() override;
  void TearDown() override;
  // Starts (or restarts) the engine with these options on top of the test defaults: headless,
  // settings, snapshots and the trace (trace.jsonl) in the test's own folder.
  void startEngine(eng::EngineOptions options = {});
  // The same with a real window (the dummy video driver in the suite); false when none opens.
  bool startWindowedEngine(eng::EngineOptions options = {});

  // Steps whole frames of game time; never waits on the wall clock.
  void step(int frames = 1, float dt = 1.f / 60);
  void run(float seconds, float dt = 1.f / 60);
  // Waits for the engine's background jobs (a bounded wait on their completion, not on a clock),
  // then steps one frame so their answers run on the main thread.
  void finishBackgroundJobs();

  eng::World& world() { return engine->world(); }
  // A canvas root with a camera, as every scene has.
  eng::GameObject* makeCanvas();
  eng::GameObject* makeUi(const std::string& name, eng::GameObject* parent, eng::Vec2 pos = {},
                          eng::Vec2 size = {100, 100});
  // Log lines of the given level seen since the engine started.
  std::vector<std::string> logged(eng::Log::Level level) const;
  bool loggedContaining(eng::Log::Level level, const std::string& part) const;

  std::unique_ptr<eng::Engine> engine;
  std::filesystem::path dir;
  std::vector<std::pair<eng::Log::Level, std::string>> logLines;

 private:
  void start(eng::EngineOptions options);
};
