/*
 * Runs the command-line runner inside the test process on a script saved in the test's folder.
 */
#include "support/ScriptedRunTest.h"

#include <fstream>
#include <sstream>

#include "platform/runner/cli/Runner.h"
#include "support/TraceFile.h"

void ScriptedRunTest::SetUp() {
  EngineTest::SetUp();
  engine.reset();
}

std::vector<nlohmann::json> ScriptedRunTest::play(const std::string& scene, const std::string& script) {
  // The temporary stream closes at the end of this statement, so the script is fully written
  // before the runner opens it.
  std::ofstream(dir / "script.json") << script;
  std::ostringstream out, err;
  const int code = eng::runWithArgs(
      {"run", "--headless", "--scene", scene, "--seed", "5", "--script", (dir / "script.json").string(), "--trace",
       (dir / "trace.jsonl").string(), "--prefs", (dir / "prefs.json").string()},
      out, err, gameAdNetwork);
  EXPECT_EQ(code, 0) << err.str();
  return trace::read(dir / "trace.jsonl");
}
