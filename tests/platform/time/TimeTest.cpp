/*
 * Sets three time scales and reads back the trace, where each call must leave one entry holding
 * the scale in force, not the one asked for: -2 is recorded as 0.
 */
#include <gtest/gtest.h>

#include "platform/time/Time.h"
#include "support/EngineTest.h"
#include "support/TraceFile.h"

using namespace eng;

class TimeTest : public EngineTest {};

TEST_F(TimeTest, EverySetScaleIsTracedAsItTakesEffect) {
  Time& time = engine->time();
  for (float scale : {0.f, 1.f, -2.f}) time.setTimeScale(scale);
  const auto scales = trace::only(trace::read(dir / "trace.jsonl"), "timescale");
  ASSERT_EQ(scales.size(), 3u);
  EXPECT_EQ(scales[0]["value"], 0.0);
  EXPECT_EQ(scales[1]["value"], 1.0);
  EXPECT_EQ(scales[2]["value"], 0.0) << "a negative scale stops time";
  EXPECT_EQ(time.timeScale(), 0.f);
}
