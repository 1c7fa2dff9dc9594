/*
 * Steps the hint hand through its timelines and compares its visibility, position and scale at
 * chosen moments. Move, blink and back-and-forth hints are covered, along with stopping them
 * during a delay, a tap or a later call. The fixture remembers how much time has run, so tests
 * name moments counted from the start and must visit them in rising order. Samples lie slightly
 * beside the switching points, so that a frame of rounding does not decide the result.
 */
#include <gtest/gtest.h>

#include "interaction/Help.h"
#include "platform/object/Transform.h"
#include "support/EngineTest.h"

using eng::Vec3;

namespace {

// A canvas (centre at world (0, 0, 90), 72 canvas units a world unit) with the object "Help" and
// its hand. Time counts from the call that started a hint.
class HelpTest : public EngineTest {
 protected:
  // The hand is made before the Help component is added, because the component hides it on
  // creation.
  void SetUp() override {
    EngineTest::SetUp();
    engine->setDrawing(false);
    canvas = makeCanvas();
    eng::GameObject* go = makeUi("Help", canvas, {0, 0}, {10, 10});
    hand = makeUi("Hand", go, {0, 0}, {150, 170});
    help = go->AddComponent<Help>();
  }
  void runTo(float t) {
    // Adding 0.5 rounds to the nearest frame: from 0.45 to 0.55 s is 6 frames. The time is then
    // advanced by the frames really run, so rounding errors do not add up.
    const int frames = static_cast<int>((t - elapsed) * 60 + 0.5f);
    step(frames);
    elapsed += frames / 60.f;
  }
  bool shown() const { return hand->activeSelf(); }
  eng::Transform& self() const { return help->transform(); }
  // Leaves z out, so callers may pass any z; the one test that cares checks it separately.
  void expectAt(Vec3 actual, Vec3 expected, float tolerance = 0.02f) const {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
  }

  eng::GameObject* canvas = nullptr;
  eng::GameObject* hand = nullptr;
  Help* help = nullptr;
  float elapsed = 0;
};

TEST_F(HelpTest, TheHandIsHiddenOnCreation) {
  EXPECT_FALSE(shown());
  EXPECT_FALSE(help->isShowingHelp);
}

// The move hint's cycle for travels of d world units: m = d / 5 seconds of travel; pop-in to
// 0.25, pause to 0.4, travel to 0.4 + m, tap to 0.7 + m, hidden at 1.1 + m, again at 2.6 + 2m.
class HelpCycleTest : public HelpTest, public ::testing::WithParamInterface<float> {};

TEST_P(HelpCycleTest, RunsTheMoveHintCycleAtFiveUnitsASecond) {
  const float d = GetParam(), m = d / 5, delay = 0.5f;
  const Vec3 start{-2, 1, 90}, end{-2 + d, 1, 90};
  help->ShowHelp(start, end, delay);
  EXPECT_TRUE(help->isShowingHelp);
  runTo(delay - 0.05f);
  EXPECT_FALSE(shown());
  runTo(delay + 0.05f);
  EXPECT_TRUE(shown());
  expectAt(self().position(), start);
  runTo(delay + 0.35f);
  EXPECT_NEAR(self().localScale().x, 1, 1e-3f);
  expectAt(self().position(), start);
  // With a distance of 0 there is no travel and so no halfway moment to sample.
  if (m > 0) {
    runTo(delay + 0.4f + m / 2);
    expectAt(self().position(), {start.x + d / 2, start.y, 90}, 0.1f);
  }
  runTo(delay + 0.75f + m);
  expectAt(self().position(), end);
  EXPECT_NEAR(self().localScale().x, 0.8f, 1e-3f);
  EXPECT_TRUE(shown());
  runTo(delay + 1.05f + m);
  EXPECT_TRUE(shown());
  runTo(delay + 1.15f + m);
  EXPECT_FALSE(shown());
  runTo(delay + 2.55f + 2 * m);
  EXPECT_FALSE(shown());
  runTo(delay + 2.65f + 2 * m);
  EXPECT_TRUE(shown());
  expectAt(self().position(), start);
}

INSTANTIATE_TEST_SUITE_P(Distances, HelpCycleTest, ::testing::Values(0.f, 5.f, 8.f));

TEST_F(HelpTest, LocalPositionsTravelAtTheSameWorldSpeed) {
  // 360 canvas units are 5 world units: one second of travel.
  help->ShowHelp({-180, 0, 0}, {180, 0, 0}, 0, true);
  runTo(0.4f + 0.5f);
  // The hand averages 360 canvas units a second, 6 a frame, so a tolerance of 8 is a little more
  // than one frame.
  expectAt(self().localPosition(), {0, 0, 0}, 8.f);
  runTo(0.4f + 1.05f);
  expectAt(self().localPosition(), {180, 0, 0});
}

// At 72 canvas units a world unit, From is at x = -216 / 72 = -3 and To at (2, 1). The offsets
// turn these into (-3, 0.5) and (3, 0). The 7 in the second offset's z must have no effect.
TEST_F(HelpTest, ShowHelpBetweenTwoObjectsUsesTheirWorldPositionsAndOffsetsAfterOneSecond) {
  eng::GameObject* from = makeUi("From", canvas, {-216, 0});
  eng::GameObject* to = makeUi("To", canvas, {144, 72});
  help->ShowHelp(from->transform(), to->transform(), {0, 0.5f, 0}, {1, -1, 7});
  runTo(0.95f);
  EXPECT_FALSE(shown());
  runTo(1.05f);
  expectAt(self().position(), {-3, 0.5f, 0});
  runTo(1 + 0.7f + 1.21f);  // from (-3, 0.5) to (3, 0): a bit over 6 units, m just over 1.2 s
  expectAt(self().position(), {3, 0, 0});
  EXPECT_NEAR(self().position().z, 90, 1e-3f);  // the end keeps the z of `to`
}

TEST_F(HelpTest, StopHelpDuringTheDelayMeansTheHandNeverShows) {
  help->ShowHelp({0, 0, 90}, {2, 0, 90}, 1);
  runTo(0.5f);
  help->StopHelp();
  EXPECT_FALSE(help->isShowingHelp);
  // Looks at each of 300 frames, 5 s in all, so that even a flash of one frame after the delay
  // would be caught.
  for (int i = 0; i < 300; ++i) {
    step();
    ASSERT_FALSE(shown());
  }
}

TEST_F(HelpTest, StopHelpDuringTheTapRestoresTheScaleAndEndsTheLoop) {
  help->ShowHelp({0, 0, 90}, {5, 0, 90}, 0);
  runTo(0.4f + 1 + 0.1f);  // tapping
  // Makes sure the tap has begun to shrink the hand; otherwise the scale check after StopHelp
  // would prove nothing.
  ASSERT_LT(self().localScale().x, 0.99f);
  const Vec3 where = self().position();
  help->StopHelp();
  EXPECT_NEAR(self().localScale().x, 1, 1e-6f);
  EXPECT_FALSE(shown());
  runTo(10);
  EXPECT_FALSE(shown());
  EXPECT_NEAR(self().localScale().x, 1, 1e-6f);
  expectAt(self().position(), where, 1e-3f);  // not moved
}

TEST_F(HelpTest, ShowHelpWithOnlyADelayReplaysTheLastMoveHint) {
  help->ShowHelp({-100, 50, 0}, {100, 50, 0}, 0, true);
  runTo(0.5f);
  help->StopHelp();
  // Moves the hand away, so finding it at (-100, 50) shows that the replay put it there and still
  // reads the stored points as local ones.
  self().setLocalPosition({300, -200, 0});
  help->ShowHelp(0.2f);
  runTo(0.5f + 0.3f);
  EXPECT_TRUE(shown());
  expectAt(self().localPosition(), {-100, 50, 0});
}

// After the 0.5 s delay the samples bracket flashes from about 0.6 to 0.8 and from 1.0 to 1.2.
// Three seconds later the same pair is expected at 3.6 and 4.0.
TEST_F(HelpTest, TheBlinkHintFlashesTwiceEveryThreeSecondsWhereTheHandStands) {
  self().setLocalPosition({40, 60, 0});
  help->ShowBlinkHelp(0.5f);
  struct Sample {
    float at;
    bool shown;
  };
  const Sample samples[] = {{0.55f, false}, {0.65f, true},  {0.75f, true},  {0.85f, false},
                            {1.05f, true},  {1.15f, true},  {1.25f, false}, {3.55f, false},
                            {3.65f, true},  {3.85f, false}, {4.05f, true},  {4.3f, false}};
  for (const Sample& s : samples) {
    runTo(s.at);
    EXPECT_EQ(shown(), s.shown) << "at " << s.at;
  }
  expectAt(self().localPosition(), {40, 60, 0}, 1e-3f);
  help->StopHelp();
  runTo(8);
  EXPECT_FALSE(shown());
}

// After 0.2 s each slide takes 0.5 s, so the ends fall at 0.7, 1.2, 1.7 and 2.2. The hand hides
// near 2.6 and starts again near 4.6, which puts it halfway, at x = 50, at 4.85. It moves about
// 6.7 units a frame, hence the tolerance of 8.
TEST_F(HelpTest, TheBackAndForthHintSlidesTwiceAndEndsWhereItBegan) {
  self().setLocalPosition({-50, 0, 0});
  help->ShowBackNForthHelp({150, 20, 0}, 0.2f, 0.5f);
  struct Sample {
    float at;
    float x;
    bool shown;
  };
  const Sample samples[] = {{0.7f, 150, true},   {1.2f, -50, true},  {1.7f, 150, true},
                            {2.2f, -50, true},   {2.55f, -50, true}, {2.65f, -50, false},
                            {4.55f, -50, false}, {4.85f, 50, true},  {5.1f, 150, true}};
  for (const Sample& s : samples) {
    runTo(s.at);
    EXPECT_NEAR(self().localPosition().x, s.x, 8.f) << "at " << s.at;
    EXPECT_EQ(shown(), s.shown) << "at " << s.at;
  }
  help->StopHelp();
  runTo(9);
  EXPECT_FALSE(shown());
}

TEST_F(HelpTest, AStepThatFiresAfterStopHelpDoesNothing) {
  help->ShowBlinkHelp(0);
  runTo(0.2f);
  help->StopHelp();
  // StopHelp cannot cancel a call made after it, so the step itself must notice that no hint is
  // running.
  help->Invoke("ShowBlinkHelp", 0);  // a late call, as a scene binding might make
  runTo(2);
  EXPECT_FALSE(shown());
}

}  // namespace
