/*
 * Drives delayed calls and coroutines through hand-stepped frames and checks when they fire, stop
 * or are cancelled. Ticker registers its operations under string names, and the tests schedule and
 * cancel them by those names, then read its counters. Its coroutines report through pointers to
 * test locals, so those locals must live as long as the routine can still resume.
 */
#include <gtest/gtest.h>

#include "platform/object/Behaviour.h"
#include "platform/object/TypeRegistration.h"
#include "platform/time/Scheduler.h"
#include "platform/time/Time.h"
#include "support/EngineTest.h"

using namespace eng;

namespace eng {
// Counts calls of its operations and can cancel itself from inside one.
class Ticker : public Behaviour {
  ENG_COMPONENT(Ticker)
 public:
  int ticks = 0, rings = 0;
  double lastRingAt = -1;
  bool cancelOnThird = false;
  void Tick() {
    ++ticks;
    if (cancelOnThird && ticks == 3) CancelInvoke("Tick");
  }
  void Ring() {
    ++rings;
    lastRingAt = time().time();
  }
  Routine Chain(std::vector<double>* at) {
    for (float w : {0.14f, 0.93f, 1.06f}) {
      co_await WaitForSeconds{w};
      at->push_back(time().time());
    }
  }
  // Storing 1 and then 2 tells the resume after the wait apart from the later one at the end of
  // the frame.
  Routine Wait(float seconds, int* reached) {
    co_await WaitForSeconds{seconds};
    *reached = 1;
    co_await WaitForEndOfFrame{};
    *reached = 2;
  }
};
ENG_TYPE(Ticker, Behaviour) {
  b.op("Tick", &Ticker::Tick);
  b.op("Ring", &Ticker::Ring);
}
}  // namespace eng

class SchedulerTest : public EngineTest {
 protected:
  Ticker* ticker() { return world().CreateObject("T")->AddComponent<Ticker>(); }
};

TEST_F(SchedulerTest, DelayedCallFiresOnceAtItsTime) {
  Ticker* t = ticker();
  t->Invoke("Ring", 0.5f);
  run(0.45f, 0.05f);
  EXPECT_EQ(t->rings, 0);
  EXPECT_TRUE(t->IsInvoking("Ring"));
  run(0.1f, 0.05f);
  EXPECT_EQ(t->rings, 1);
  EXPECT_NEAR(t->lastRingAt, 0.5, 1e-6);
  run(1.f, 0.05f);
  EXPECT_EQ(t->rings, 1);
}

// About twenty ticks would fit into 2 s, so a count of exactly three shows that the cancel made
// inside the call took hold.
TEST_F(SchedulerTest, RepeatingCallCanCancelItselfFromInside) {
  Ticker* t = ticker();
  t->cancelOnThird = true;
  t->InvokeRepeating("Tick", 0.1f, 0.1f);
  run(2.f, 0.05f);
  EXPECT_EQ(t->ticks, 3);
}

TEST_F(SchedulerTest, CancelByNameLeavesOtherCallsAlone) {
  Ticker* t = ticker();
  t->Invoke("Ring", 0.2f);
  // Even with a zero delay the first call waits for a frame, so cancelling right away leaves no
  // tick.
  t->InvokeRepeating("Tick", 0.f, 0.1f);
  t->CancelInvoke("Tick");
  run(0.5f, 0.05f);
  EXPECT_EQ(t->ticks, 0);
  EXPECT_EQ(t->rings, 1);
}

TEST_F(SchedulerTest, TimeScaleZeroStopsDelayedCallsAndRoutines) {
  Ticker* t = ticker();
  int reached = 0;
  t->Invoke("Ring", 0.2f);
  t->StartCoroutine(t->Wait(0.2f, &reached));
  engine->time().setTimeScale(0);
  run(5.f, 0.05f);
  EXPECT_EQ(t->rings, 0);
  EXPECT_EQ(reached, 0);
  engine->time().setTimeScale(1);
  run(0.25f, 0.05f);
  EXPECT_EQ(t->rings, 1);
  EXPECT_EQ(reached, 2);
}

TEST_F(SchedulerTest, RoutineWaitsScaledSecondsThenTheEndOfTheFrame) {
  Ticker* t = ticker();
  int reached = 0;
  t->StartCoroutine(t->Wait(0.4f, &reached));
  run(0.35f, 0.05f);
  EXPECT_EQ(reached, 0);
  step(1, 0.05f);
  EXPECT_EQ(reached, 2) << "resumed after 0.4 s and again at that frame's end";
}

TEST_F(SchedulerTest, RoutinesStopWithTheirObject) {
  Ticker* t = ticker();
  int reached = 0;
  t->StartCoroutine(t->Wait(0.1f, &reached));
  // No frame runs between hiding and showing, so the routine has to end at the moment of hiding.
  t->gameObject().SetActive(false);
  t->gameObject().SetActive(true);
  run(0.5f, 0.05f);
  EXPECT_EQ(reached, 0) << "hiding the object ends its routines";
  t->StartCoroutine(t->Wait(0.1f, &reached));
  world().Destroy(&t->gameObject());
  run(0.5f, 0.05f);
  EXPECT_EQ(reached, 0);
}

// With 0.1 s frames the waits end at 0.2, 1.1 and 2.2. Were each wait counted from the frame that
// ended the last, the second would end at 1.2, past its limit of 1.07 + 0.1.
TEST_F(SchedulerTest, ChainedWaitsKeepTheirTimelineWhateverTheFrameLength) {
  for (float dt : {1.f / 60, 1.f / 30, 0.1f}) {
    Ticker* t = ticker();
    std::vector<double> at;
    // The clock runs on between passes, so times are taken from here.
    const double start = engine->time().time();
    t->StartCoroutine(t->Chain(&at));
    run(2.5f, dt);
    ASSERT_EQ(at.size(), 3u);
    const double expected[] = {0.14, 1.07, 2.13};
    for (int i = 0; i < 3; ++i) {
      // Each wait ends on the first frame at or after its moment; overshoot never accumulates.
      EXPECT_GE(at[i] - start + 1e-6, expected[i]) << dt;
      EXPECT_LT(at[i] - start, expected[i] + dt + 1e-6) << dt;
    }
    world().Destroy(&t->gameObject());
  }
}
