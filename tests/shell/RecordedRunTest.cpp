#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/runner/cli/Runner.h"
#include "support/EngineTest.h"
#include "support/TraceFile.h"

using nlohmann::json;

namespace {

// The trace without what tells a script from its recording (its step events and the runner's lines
// about its steps) and without the snapshot's name, which is the wall clock's.
std::vector<json> comparable(const std::vector<json>& events) {
  std::vector<json> kept;
  for (json e : events) {
    if (e["ev"] == "step" || (e["ev"] == "log" && e["text"].get<std::string>().starts_with("step "))) continue;
    e.erase("path");
    e.erase("url");
    kept.push_back(e);
  }
  return kept;
}

}  // namespace

class RecordedRunTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine.reset();  // the runner makes its own engine
  }
  // A fresh game from start-up playing the script, its input recorded when `record` names a file.
  std::vector<json> play(const std::string& script, const std::string& name, const std::string& record = "") {
    std::vector<std::string> args = {"run",      "--headless",
                                     "--seed",   "5",
                                     "--script", script,
                                     "--trace",  (dir / (name + ".jsonl")).string(),
                                     "--prefs",  (dir / (name + "-prefs.json")).string()};
    if (!record.empty()) args.insert(args.end(), {"--record", record});
    std::ostringstream out, err;
    EXPECT_EQ(eng::runWithArgs(args, out, err, gameAdNetwork), 0) << err.str();
    return trace::read(dir / (name + ".jsonl"));
  }
};

// The demo's start and the burger's route (taps, drags, rubbing, stirring, the snapshot) recorded
// and replayed: the recording alone brings the game through the same events at the same times.
TEST_F(RecordedRunTest, ARecordedSessionReplaysToTheSameTrace) {
  json route = json::array();
  for (const char* part : {"Start", "Burger"}) {
    std::ifstream in(std::string(SIZZLE_RESOURCE_DIR "/Demo/") + part + ".json");
    for (json& step : json::parse(in)) route.push_back(std::move(step));
  }
  const std::string script = (dir / "route.json").string(), recording = (dir / "recorded.json").string();
  std::ofstream(script) << route.dump();
  const auto original = play(script, "original", recording);

  std::ifstream in(recording);
  const json steps = json::parse(in);
  ASSERT_TRUE(steps.is_array());
  ASSERT_GT(steps.size(), 2u);
  EXPECT_TRUE(steps.front().contains("press")) << steps.front();
  EXPECT_TRUE(steps.back().contains("quit")) << steps.back();

  const auto replayed = play(recording, "replayed");
  const auto a = comparable(original), b = comparable(replayed);
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << "event " << i;
  EXPECT_EQ(trace::only(a, "file").size(), 1u);  // the route got as far as its snapshot
}
