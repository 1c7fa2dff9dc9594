/*
 * Checks how tweens, sequences and delayed calls are stopped, completed and timed as frames are
 * stepped by hand. Several tests start work on objects a and b, run part of it, kill it by target,
 * id or handle, then run past its natural end to see that nothing stopped fires or moves again.
 * Callbacks count into test locals held by reference. TweenClockProbe instead starts its work
 * inside a frame, to compare tween time with scheduler time.
 */
#include <gtest/gtest.h>

#include "platform/object/Behaviour.h"
#include "platform/object/TypeRegistration.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TwoObjectTweenTest.h"
#include "platform/ui/Image.h"

using namespace eng;

namespace eng {
// On its first Update starts a 0.5 s delayed call in the scheduler and a 0.5 s tween side by side.
class TweenClockProbe : public Behaviour {
  ENG_COMPONENT(TweenClockProbe)
 public:
  // Frame numbers rather than seconds, so the two clocks can be compared exactly; -1 means not
  // fired yet.
  std::int64_t invokedAt = -1, tweenedAt = -1;
  bool begun = false;
  void Update(float) override {
    if (begun) return;
    begun = true;
    Invoke("Ring", 0.5f);
    tweens().DelayedCall(
        0.5f, [this] { tweenedAt = time().frameCount(); }, this);
  }
  void Ring() { invokedAt = time().frameCount(); }
};
ENG_TYPE(TweenClockProbe, Behaviour) { b.op("Ring", &TweenClockProbe::Ring); }
}  // namespace eng

class TweenManagerTest : public TwoObjectTweenTest {};

TEST_F(TweenManagerTest, KillByTargetStopsItsTweensSequencesAndAttachedDelayedCalls) {
  auto* image = a->AddComponent<Image>();
  int fired = 0;
  tweens().LocalMoveX(a->transform(), 10.f, 1.f).OnComplete([&] { ++fired; });
  tweens().Alpha(*image, 0.f, 1.f);
  tweens().DelayedCall(
      0.5f, [&] { ++fired; }, a);
  Sequence& s = tweens().CreateSequence(a);
  s.AppendInterval(0.3f).AppendCallback([&] { ++fired; });
  // This sequence has no target of its own, so killing a takes out just its Scale step, and the
  // move of b after it still runs.
  Sequence& other = tweens().CreateSequence();
  other.Append(tweens().Scale(a->transform(), 2.f, 0.5f)).Append(tweens().LocalMoveX(b->transform(), 10.f, 0.5f));
  tweens().LocalMoveX(b->transform(), 10.f, 1.f);
  // Stopping at 0.25 s comes before the 0.3 s interval and the 0.5 s call are due, so fired must
  // stay zero.
  run(0.25f);
  tweens().Kill(a);
  EXPECT_FALSE(tweens().IsTweening(a));
  EXPECT_FALSE(tweens().IsTweening(image)) << "the game object takes its components' tweens along";
  EXPECT_TRUE(tweens().IsTweening(b));
  const float ax = x(a), alpha = image->color.a;
  run(2.f);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(x(a), ax);
  EXPECT_EQ(image->color.a, alpha);
  EXPECT_LT(a->transform().localScale().x, 2.f) << "the sequence step on A was cancelled";
  EXPECT_EQ(x(b), 10.f) << "the rest of that sequence and B's own tween run on";
}

TEST_F(TweenManagerTest, KillByIdAndByHandle) {
  Tween& menu1 = tweens().LocalMoveX(a->transform(), 10.f, 1.f).SetId("menu");
  tweens().CreateSequence().SetId("menu").AppendInterval(1.f);
  Tween& kept = tweens().LocalMoveX(b->transform(), 10.f, 1.f).SetId("other");
  const TweenHandle handle = kept.handle();
  EXPECT_TRUE(tweens().IsTweening("menu"));
  EXPECT_TRUE(tweens().IsTweening(menu1.handle()));
  tweens().Kill("menu");
  EXPECT_FALSE(tweens().IsTweening("menu"));
  EXPECT_TRUE(tweens().IsTweening(handle));
  // This is halfway through a one-second move to 10, so the kill leaves b at about 5.
  run(0.5f);
  tweens().Kill(handle);
  EXPECT_FALSE(tweens().IsTweening("other"));
  run(1.f);
  EXPECT_EQ(x(a), 0.f);
  EXPECT_NEAR(x(b), 5.f, 1e-3f);
  EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(TweenManagerTest, KillCanCompleteOrNot) {
  int plain = 0, completed = 0, sequenceDone = 0;
  tweens().LocalMoveX(a->transform(), 10.f, 1.f).OnComplete([&] { ++plain; });
  // An endless loop has no natural end, yet killing it with completion must still settle it and
  // call OnComplete once.
  tweens().LocalMoveX(b->transform(), 10.f, 1.f).SetLoops(-1, LoopType::PingPong).OnComplete([&] { ++completed; });
  Sequence& s = tweens().CreateSequence(b);
  s.AppendInterval(5.f).AppendCallback([&] { ++sequenceDone; }).OnComplete([&] { ++sequenceDone; });
  run(0.25f);
  tweens().Kill(a);
  tweens().Kill(b, true);
  EXPECT_EQ(plain, 0);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(sequenceDone, 2) << "its pending callback, then its completion";
  EXPECT_EQ(x(b), 0.f) << "a ping-pong ends where it began";
  run(1.f);
  EXPECT_EQ(completed, 1);
  EXPECT_LT(x(a), 10.f);
}

TEST_F(TweenManagerTest, KillingFromInsideCallbacksIsSafe) {
  enum class Who { Self, Other, All };
  struct Case {
    Who who;
    bool fromCompletion;
  };
  const Case cases[] = {{Who::Self, true}, {Who::Self, false}, {Who::Other, false},
                        {Who::All, false}, {Who::All, true},   {Who::Other, true}};
  for (const Case& c : cases) {
    // Stops whatever the last case left before the positions are reset, since a live tween would
    // write over them.
    tweens().KillAll();
    step();
    a->transform().setLocalPosition({});
    b->transform().setLocalPosition({});
    int aDone = 0, bDone = 0, spawned = 0;
    auto kill = [&, c] {
      if (c.who == Who::Self) tweens().Kill(a);
      else if (c.who == Who::Other) tweens().Kill(b);
      else tweens().KillAll();
      tweens().DelayedCall(0.1f, [&] { ++spawned; });  // grows the list mid-update
    };
    Tween& ta = tweens().LocalMoveX(a->transform(), 10.f, 0.5f).OnComplete([&] { ++aDone; });
    // The OnComplete set here replaces the one above, so aDone rises once, not twice, when a
    // completes.
    if (c.fromCompletion)
      ta.OnComplete([&, kill] {
        ++aDone;
        kill();
      });
    else
      ta.OnUpdate([&, kill] {
        // When b is the one killed, a keeps moving and this kills again on later updates, spawning
        // more calls; hence the check for at least one.
        if (x(a) > 5.f) kill();
      });
    tweens().LocalMoveX(b->transform(), 10.f, 1.f).OnComplete([&] { ++bDone; });
    run(2.f);
    const bool bKilled = c.who != Who::Self;
    // Tween a finishes if the kill comes from its own completion or hits only b; killing itself or
    // everything just past x = 5 stops it first.
    EXPECT_EQ(aDone, c.fromCompletion ? 1 : (c.who == Who::Other ? 1 : 0));
    EXPECT_EQ(bDone, bKilled ? 0 : 1);
    EXPECT_EQ(x(b) == 10.f, !bKilled);
    EXPECT_GE(spawned, 1) << "tweens made inside a callback run";
  }
}

TEST_F(TweenManagerTest, TimeScaleZeroStopsEverything) {
  int calls = 0;
  tweens().LocalMoveX(a->transform(), 10.f, 0.5f);
  tweens().DelayedCall(0.2f, [&] { ++calls; });
  tweens().CreateSequence().AppendInterval(0.1f).AppendCallback([&] { ++calls; });
  engine->time().setTimeScale(0);
  step(60);
  EXPECT_EQ(x(a), 0.f);
  EXPECT_EQ(calls, 0);
  engine->time().setTimeScale(1);
  run(0.5f);
  EXPECT_EQ(x(a), 10.f);
  EXPECT_EQ(calls, 2);
}

TEST_F(TweenManagerTest, DestroyedTargetSilentlyStopsItsTweens) {
  auto* image = b->AddComponent<Image>();
  int fired = 0;
  tweens().LocalMoveX(a->transform(), 10.f, 1.f).OnComplete([&] { ++fired; });
  tweens().DelayedCall(
      0.5f, [&] { ++fired; }, a);
  tweens().CreateSequence(a).AppendInterval(0.5f).AppendCallback([&] { ++fired; });
  Sequence& mixed = tweens().CreateSequence();
  // Adds 10 where the others add 1, so a final count of 10 shows that this callback ran once and
  // the others not at all.
  mixed.Append(tweens().Alpha(*image, 0.f, 0.5f)).AppendCallback([&] { fired += 10; });
  tweens().Value(
      0.f, 1.f, 1.f, [&](float) { ++fired; }, image);
  run(0.1f);
  world().Destroy(a);
  world().Destroy(image);
  step();  // they go at the end of this frame
  // The Value tween counted up while its target was alive, so counting restarts once both targets
  // are gone.
  fired = 0;
  run(2.f);
  EXPECT_EQ(fired, 10) << "only the free sequence goes on past its dead step";
  EXPECT_FALSE(tweens().IsTweening(image));
  EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(TweenManagerTest, TweenMadeDuringAFrameKeepsTheSameClockAsDelayedCalls) {
  auto* probe = a->AddComponent<TweenClockProbe>();
  run(1.f);
  // Both fields start at -1 and would match if neither call had fired, so this has to be checked
  // first.
  ASSERT_GT(probe->invokedAt, 0);
  EXPECT_EQ(probe->tweenedAt, probe->invokedAt);
}

TEST_F(TweenManagerTest, TweensChainedByCompletionKeepExactTime) {
  // Frames of 0.25 s: the first tween ends 0.2 s into the second frame, and that rest of the
  // frame belongs to the tween its completion starts.
  tweens().LocalMoveX(a->transform(), 10.f, 0.3f).OnComplete([&] { tweens().LocalMoveX(a->transform(), 20.f, 1.f); });
  step(2, 0.25f);
  // The second tween covers 10 units in 1 s, so 0.2 s gives 10 + 2 = 12; had it started only on
  // the next frame, x would still be 10.
  EXPECT_NEAR(x(a), 12.f, 1e-4f) << "the second tween already ran 0.2 s in the frame the first ended";
  step(1, 0.25f);
  EXPECT_NEAR(x(a), 14.5f, 1e-4f);
}

TEST_F(TweenManagerTest, ReferencesStayUsableUntilTheNextUpdate) {
  Tween& t = tweens().LocalMoveX(a->transform(), 10.f, 1.f);
  tweens().Kill(a);
  // The killed tween can still be written to through its reference until the next update, but a
  // new id must not make it count as running again.
  t.SetEase(Ease::OutBack).SetId("late");
  EXPECT_FALSE(tweens().IsTweening("late"));
  step();
  EXPECT_EQ(x(a), 0.f);
}
