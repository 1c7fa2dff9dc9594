#include <gtest/gtest.h>

#include <csignal>

#include "platform/runner/loop/GameLoop.h"
#include "platform/runner/loop/StopSignals.h"
#include "platform/time/Time.h"
#include "support/EngineTest.h"

namespace {

class StopSignalsTest : public EngineTest {};

// Ctrl+C and `timeout` stop a headless run that would otherwise never end: the loop ends cleanly
// at once with the shell's code for the signal.
TEST_F(StopSignalsTest, AStopSignalEndsAnEndlessHeadlessRunWithItsCode) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    eng::StopSignals stopSignals;
    eng::StopSignals::clear();
    std::raise(signal);  // handled: the process goes on
    EXPECT_EQ(eng::StopSignals::received(), signal);
    const auto framesBefore = engine->time().frameCount();
    eng::GameLoop loop(*engine, nullptr, std::nullopt);
    EXPECT_EQ(loop.runHeadless(1.f / 60), 128 + signal);
    EXPECT_EQ(engine->time().frameCount(), framesBefore);
    eng::StopSignals::clear();
  }
}

}  // namespace
