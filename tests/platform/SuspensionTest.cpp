/*
 * Checks that a suspended engine holds game time, music, tweens, delayed calls and routines, and
 * that they go on from the same point afterwards. SetUp starts one of each and runs one second, so
 * each test begins in mid-flight. Tests switch a Suspension reason on or off through `suspend`,
 * and the engine stays away while a reason remains. The trace file shows how often the app really
 * paused and resumed.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/object/Behaviour.h"
#include "platform/object/TypeRegistration.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "support/EngineTest.h"
#include "support/TraceFile.h"

using namespace eng;

namespace eng {
// A delayed call and a routine on game time, to see them stand still while the app is away.
class SuspendProbe : public Behaviour {
  ENG_COMPONENT(SuspendProbe)
 public:
  int rings = 0, wakes = 0;
  void Ring() { ++rings; }
  // The count rises only once the routine is resumed after its wait, so `wakes` shows whether the
  // wait ran out.
  Routine Sleep(float seconds) {
    co_await WaitForSeconds{seconds};
    ++wakes;
  }
};
ENG_TYPE(SuspendProbe, Behaviour) { b.op("Ring", &SuspendProbe::Ring); }
}  // namespace eng

// Music on a looping source, a tween, a delayed call and a routine, all 1 s or more from their end.
class SuspensionTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* go = world().CreateObject("Music");
    music = go->AddComponent<AudioSource>();
    music->clip = AudioClip::silent("Sounds/music", 30);
    music->loop = true;
    music->Play();
    probe = go->AddComponent<SuspendProbe>();
    probe->Invoke("Ring", 2);
    probe->StartCoroutine(probe->Sleep(2));
    engine->tweens().LocalMoveX(go->transform(), 100, 2);
    // Leaves the music at 1 s, the tween at about 50 of 100, and the call and the routine with one
    // second to go.
    run(1);
  }
  void suspend(Suspension why, bool on) { engine->setSuspended(why, on); }
  std::vector<std::string> appOps() {
    std::vector<std::string> ops;
    for (auto& e : trace::only(trace::read(dir / "trace.jsonl"), "app")) ops.push_back(e["op"]);
    return ops;
  }
  AudioSource* music = nullptr;
  SuspendProbe* probe = nullptr;
};

TEST_F(SuspensionTest, AwayEverythingStandsStillAndGoesOnWhereItWasOnReturn) {
  const double gameTime = engine->time().time();
  suspend(Suspension::Minimised, true);
  // Far longer than what is left of the tween, the call and the routine, so all three would finish
  // if they were not held. The unscaled clock still counts these frames: 1 + 10 = 11.
  run(10);
  EXPECT_EQ(engine->time().time(), gameTime);
  EXPECT_EQ(engine->time().deltaTime(), 0.f);
  EXPECT_EQ(engine->time().unscaledDeltaTime(), 0.f);
  EXPECT_NEAR(engine->time().unscaledTime(), 11, 1e-3) << "the run's clock goes on, for the trace and scripts";
  EXPECT_NEAR(music->time(), 1, 0.02);
  EXPECT_TRUE(music->isPlaying()) << "the music is held, not stopped";
  EXPECT_EQ(probe->rings + probe->wakes, 0);
  EXPECT_NEAR(probe->transform().localPosition().x, 50, 1);

  suspend(Suspension::Minimised, false);
  EXPECT_FALSE(engine->audio().paused()) << "the game's own pause was never touched";
  // Game time reaches 1.5 s, still short of the 2 s at which the call and the routine are due.
  run(0.5f);
  EXPECT_NEAR(music->time(), 1.5f, 0.02);
  EXPECT_EQ(probe->rings + probe->wakes, 0);
  // Goes to 2.05 s, just past the due time, with a few frames to spare.
  run(0.55f);
  EXPECT_EQ(probe->rings, 1);
  EXPECT_EQ(probe->wakes, 1);
  EXPECT_NEAR(probe->transform().localPosition().x, 100, 0.01);
  EXPECT_EQ(appOps(), (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(SuspensionTest, StoppedTimeAndTheGamesOwnSoundPauseStayAsTheyWereAfterTheReturn) {
  engine->time().setTimeScale(0);   // a dialog or the snapshot panel had stopped time
  engine->audio().setPaused(true);  // and paused the sound
  suspend(Suspension::Background, true);
  run(3);
  suspend(Suspension::Background, false);
  // Time runs on after the return, yet the music stays at 1 s and nothing rings, because the
  // game's own pause and its time scale of 0 still hold.
  run(3);
  EXPECT_EQ(engine->time().timeScale(), 0.f);
  EXPECT_TRUE(engine->audio().paused());
  EXPECT_NEAR(music->time(), 1, 0.02);
  EXPECT_EQ(probe->rings, 0);
  // The single event is the test's own setTimeScale(0); suspending must not add another.
  const auto scales = trace::only(trace::read(dir / "trace.jsonl"), "timescale");
  EXPECT_EQ(scales.size(), 1u) << "going away and back sets no time scale";
}

TEST_F(SuspensionTest, TheAppComesBackOnlyWhenEveryReasonHasGoneInWhateverOrder) {
  struct Change {
    Suspension why;
    bool on;
    bool suspendedAfter;
  };
  // Reasons behave as a set and not as a counter: Minimised is switched on twice, but one
  // switch-off clears it. Background and then Hidden keep the app away until the last of them
  // goes.
  const std::vector<Change> changes = {
      {Suspension::Minimised, false, false},                                       // a restore with nothing minimised
      {Suspension::Minimised, true, true},   {Suspension::Minimised, true, true},  // told twice
      {Suspension::Background, true, true},  // a phone sends the minimised app away too
      {Suspension::Minimised, false, true},  // restored, but still in the background
      {Suspension::Hidden, true, true},      {Suspension::Background, false, true},
      {Suspension::Hidden, false, false},    {Suspension::Hidden, false, false},
  };
  for (size_t i = 0; i < changes.size(); ++i) {
    suspend(changes[i].why, changes[i].on);
    step();
    EXPECT_EQ(engine->suspended(), changes[i].suspendedAfter) << "after change " << i;
  }
  // Nine changes give one pause and one resume, since only the first reason to arrive and the last
  // to go are traced.
  EXPECT_EQ(appOps(), (std::vector<std::string>{"pause", "resume"}));
}
