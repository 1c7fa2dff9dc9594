// The monkey on the game itself: a short run finds no fault, and its seed replays it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/runner/cli/Runner.h"
#include "support/EngineTest.h"

namespace {

class MonkeyOnTheGameTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine.reset();  // the monkey's sessions make their own engines
  }
  // What the run played, without its wall-clock figures.
  static std::string played(const std::string& output) {
    std::istringstream in(output);
    std::string line, kept;
    while (std::getline(in, line))
      if (line.rfind("session", 0) == 0 || line.rfind("  ", 0) == 0 || line.rfind("FAULT", 0) == 0) kept += line + "\n";
    return kept;
  }
  int monkey(const std::string& seed, std::string& out, const std::string& events = "2500",
             const std::string& answers = "0") {
    std::ostringstream o, err;
    const int code =
        eng::runWithArgs({"monkey", "--events", events, "--seed", seed, "--size", "1280x720", "--answers", answers}, o,
                         err, gameAdNetwork);
    out = o.str();
    return code;
  }
};

TEST_F(MonkeyOnTheGameTest, AShortRunFindsNoFaultAndItsSeedReplaysIt) {
  std::string first, again, other;
  EXPECT_EQ(monkey("21", first), 0) << first;
  EXPECT_NE(first.find("MainMenuScene"), std::string::npos) << first;  // it got past the splash
  EXPECT_EQ(monkey("21", again), 0);
  EXPECT_EQ(played(again), played(first));
  monkey("22", other);
  EXPECT_NE(played(other), played(first));
}

TEST_F(MonkeyOnTheGameTest, ItPassesTheGrownUpsGateOnlyWhenToldTheAnswer) {
  auto gateLine = [](const std::string& out) {
    const auto at = out.find("grown-ups' gate:");
    return at == std::string::npos ? std::string() : out.substr(at, out.find('\n', at) - at);
  };
  std::string child, grownUp;
  EXPECT_EQ(monkey("21", child, "4000"), 0) << child;
  EXPECT_NE(gateLine(child).find("shown"), std::string::npos) << child;  // it did reach the gate
  EXPECT_EQ(gateLine(child).find("passed"), std::string::npos) << gateLine(child);
  EXPECT_NE(child.find("links opened 0"), std::string::npos) << gateLine(child);
  EXPECT_EQ(monkey("21", grownUp, "4000", "1"), 0) << grownUp;
  EXPECT_NE(gateLine(grownUp).find("passed"), std::string::npos) << gateLine(grownUp);
}

}  // namespace
