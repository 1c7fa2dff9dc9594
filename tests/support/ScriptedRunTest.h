#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/EngineTest.h"

// Plays a scene of the built resources with a script through the runner, in-process, and hands
// back the trace. The runner makes its own engine, so the fixture's engine is not running.
class ScriptedRunTest : public EngineTest {
 protected:
  void SetUp() override;
  std::vector<nlohmann::json> play(const std::string& scene, const std::string& script);
};
