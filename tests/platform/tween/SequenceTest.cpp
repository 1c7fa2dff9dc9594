/*
 * Builds sequences of tweens, pauses and callbacks and checks that they run by their position in
 * time, not by frame. Append puts a step at the end, Join beside the last one and Insert at a
 * given moment; after that the sequence alone drives its steps. The tests vary frame length, loops
 * and cancelling, and read the order from a log or the objects' positions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/TweenManager.h"
#include "platform/tween/TwoObjectTweenTest.h"

using namespace eng;

class SequenceTest : public TwoObjectTweenTest {};

TEST_F(SequenceTest, StepsRunInTimeOrderWhateverTheFrameLength) {
  // In time order: c at 0.2, cb0 at 0.25, a at 0.5, d at 0.65, cb1 at 0.7, b and done at 1.0. With
  // frames of 2 s they all fall into one update and must still come in this order.
  const std::vector<std::string> expected{"c", "cb0", "a", "d", "cb1", "b", "done"};
  for (float dt : {1.f / 60, 0.37f, 2.f}) {
    std::vector<std::string> log;
    auto note = [&log](const char* what) { return [&log, what] { log.push_back(what); }; };
    // The previous pass left x at 20.
    a->transform().setLocalPosition({});
    Sequence& s = tweens().CreateSequence();
    s.Append(tweens().LocalMoveX(a->transform(), 10.f, 0.5f).OnComplete(note("a")))     // 0 .. 0.5
        .Join(tweens().LocalMoveY(b->transform(), 1.f, 0.2f).OnComplete(note("c")))     // 0 .. 0.2
        .AppendInterval(0.2f)                                                           // 0.5 .. 0.7
        .AppendCallback(note("cb1"))                                                    // 0.7
        .Append(tweens().LocalMoveX(a->transform(), 20.f, 0.3f).OnComplete(note("b")))  // 0.7 .. 1.0
        .InsertCallback(0.25f, note("cb0"))
        .Insert(0.6f, tweens().DelayedCall(0.05f, note("d")))  // 0.65
        .OnComplete(note("done"));
    EXPECT_FLOAT_EQ(s.duration(), 1.f);
    run(3.f, dt);
    EXPECT_EQ(log, expected) << "frames of " << dt << " s";
    EXPECT_EQ(x(a), 20.f);
  }
}

TEST_F(SequenceTest, LaterStepStartsFromWhereTheEarlierEndedAndGetsTheLeftover) {
  tweens()
      .CreateSequence()
      .Append(tweens().LocalMoveX(a->transform(), 10.f, 0.3f))
      .Append(tweens().LocalMoveX(a->transform(), 20.f, 0.3f));
  step(2, 0.2f);
  // After 0.4 s the second step has run 0.1 of its 0.3 s from 10, not from the 0 that x held when
  // the step was made.
  EXPECT_NEAR(x(a), 10.f + 10.f / 3, 1e-3f);
  step(1, 0.2f);
  EXPECT_EQ(x(a), 20.f);
}

TEST_F(SequenceTest, LoopsRestartFromTheBeginning) {
  int calls = 0, completions = 0;
  tweens()
      .CreateSequence()
      .Append(tweens().LocalMoveX(a->transform(), 10.f, 0.5f))
      .AppendCallback([&] { ++calls; })
      .SetLoops(2)
      .OnComplete([&] { ++completions; });
  run(0.75f, 0.05f);
  // The first pass uses 0.5 s, and the remaining 0.25 s is half of the second.
  EXPECT_NEAR(x(a), 5.f, 1e-3f) << "the second pass starts again from 0";
  EXPECT_EQ(calls, 1);
  run(0.5f, 0.05f);
  EXPECT_EQ(x(a), 10.f);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, KilledFromItsOwnCallbackRunsNothingMore) {
  std::vector<int> log;
  tweens()
      .CreateSequence()
      .SetId("blink")
      .AppendInterval(0.1f)
      .AppendCallback([&] { log.push_back(1); })
      .AppendInterval(0.2f)
      .AppendCallback([&] {
        log.push_back(2);
        // The first 0.5 s frame covers both pauses, and the next callback is due at the same
        // moment as this one. The kill must therefore end the pass at once, not at the next frame.
        tweens().Kill("blink");
      })
      .AppendCallback([&] { log.push_back(3); })
      .Append(tweens().LocalMoveX(a->transform(), 10.f, 0.2f))
      .OnComplete([&] { log.push_back(4); });
  run(2.f, 0.5f);
  EXPECT_EQ(log, (std::vector<int>{1, 2}));
  EXPECT_EQ(x(a), 0.f);
}

TEST_F(SequenceTest, AddedTweensAreDrivenOnlyByTheSequence) {
  Tween& t = tweens().LocalMoveX(a->transform(), 10.f, 0.5f);
  Sequence& s = tweens().CreateSequence();
  s.AppendInterval(0.5f).Append(t);
  run(0.25f, 0.05f);
  EXPECT_EQ(x(a), 0.f) << "not played on its own";
  // The sequence has already run for 0.25 s, so this step is refused with an error.
  s.Append(tweens().LocalMoveX(b->transform(), 1.f, 0.1f));
  EXPECT_TRUE(loggedContaining(Log::Level::Error, "already started"));
  run(0.5f, 0.05f);
  // At 0.75 s the step that began at 0.5 s is half way through.
  EXPECT_NEAR(x(a), 5.f, 1e-3f);
}
