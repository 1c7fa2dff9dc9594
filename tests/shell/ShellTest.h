#pragma once
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "services/Sfx.h"
#include "services/SfxObject.h"
#include "support/EngineTest.h"
#include "support/TraceFile.h"

// An engine that records its trace, with helpers for the shell's scenes built in code.
class ShellTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    restartEngine();
  }
  // Starts (or restarts) the engine with a fresh trace and the same stored settings file.
  void restartEngine() {
    eng::EngineOptions options;
    startEngine(options);
    engine->setDrawing(false);
  }

  // The scene object "Sfx" with its main sound source and its player.
  Sfx* makeSfx() { return makeSfxObject(world(), 30); }
  // A silent clip of this path, long enough to outlast a test.
  static eng::ClipPtr clip(const std::string& path, float seconds = 30) {
    return eng::AudioClip::silent(path, seconds);
  }

  std::vector<nlohmann::json> events(const std::string& ev) const {
    return trace::only(trace::read(dir / "trace.jsonl"), ev);
  }
  // Trace times (seconds since the engine started) at which this clip started.
  std::vector<double> soundTimes(const std::string& clipPath) const {
    std::vector<double> out;
    for (const auto& e : events("sound"))
      if (e["clip"] == clipPath) out.push_back(e["t"].get<double>());
    return out;
  }
  int soundCount(const std::string& clipPath) const { return static_cast<int>(soundTimes(clipPath).size()); }
  std::vector<std::string> sceneLoads() const {
    std::vector<std::string> out;
    for (const auto& e : events("scene")) out.push_back(e["name"].get<std::string>());
    return out;
  }
};
