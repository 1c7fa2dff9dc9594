/*
 * Drives the rest reminder through runs of the real scenes. A test starts the menu with a stored
 * number of minutes, plays game time past that limit and then loads a scene, because the picture
 * comes up after a scene change and not at the moment the time runs out. due() tells that the time
 * is up, showing() that the picture is on screen, and while it shows the time scale is 0.
 */
#include <gtest/gtest.h>

#include "interaction/Mascot.h"
#include "platform/Engine.h"
#include "platform/object/World.h"
#include "platform/time/Time.h"
#include "services/Constants.h"
#include "shell/RealSceneTest.h"
#include "services/RestReminder.h"

namespace {

constexpr float kLongFrame = 0.25f;  // game seconds a frame while the child just plays on

// The real menu, where the reminder is made, and the real scenes after it.
class RestReminderTest : public RealSceneTest {
 protected:
  void start(int minutes) { startOn("MainMenuScene", {{"RestMinutes", minutes}}); }
  RestReminder& reminder() {
    // Looked up afresh on each call, so no pointer is held across a scene load.
    RestReminder* r = RestReminder::Find(*world().Find("SceneManager")->components().front());
    EXPECT_NE(r, nullptr);
    return *r;
  }
  void play(float seconds) { run(seconds, kLongFrame); }
  void load(const std::string& scene) {
    engine->scenes().LoadScene(scene);
    step();
  }
  // A scene load, and the moment its cover takes to fade.
  void nextStep(const std::string& scene) {
    load(scene);
    run(1);
  }
};

class RestTimesTest : public RestReminderTest, public ::testing::WithParamInterface<int> {};

TEST_P(RestTimesTest, FallsDueAtItsTimeAndShowsAtTheNextStepOnly) {
  const int minutes = GetParam();
  start(minutes);
  // With 10 minutes this plays 598 s, and the 3 s that follow end at 601 s, so the two checks
  // stand clearly on either side of the limit.
  play(minutes * 60.f - 2);
  EXPECT_FALSE(reminder().due());
  play(3);
  EXPECT_TRUE(reminder().due());
  play(120);
  EXPECT_FALSE(reminder().showing()) << "never in the middle of a step";
  EXPECT_EQ(engine->time().timeScale(), 1);
  nextStep("SelectionScene");
  EXPECT_TRUE(reminder().showing());
  EXPECT_TRUE(isShown("RestReminder/Picture/Sky"));
  EXPECT_EQ(engine->time().timeScale(), 0) << "the step waits under the picture";
}

INSTANTIATE_TEST_SUITE_P(Minutes, RestTimesTest, ::testing::Values(10, 20, 30));

TEST_F(RestReminderTest, TheDishInProgressWaitsAndNothingIsLost) {
  start(10);
  engine->prefs().SetInt("Steak", 1);
  engine->prefs().SetInt("Burger", 1);
  engine->prefs().SetString("Item", "Sandwich");
  play(601);
  Constants::sceneToLoad = "ChickenBreastMarinatingScene";
  Constants::showAdOnLoad = false;
  load("LoadingScene");
  run(2);
  EXPECT_FALSE(reminder().showing()) << "the loading screen passes by itself: not there";
  while (engine->scenes().activeSceneName() == "LoadingScene") step(1, 0.1f);
  EXPECT_EQ(engine->scenes().activeSceneName(), "ChickenBreastMarinatingScene");
  run(1);
  ASSERT_TRUE(reminder().showing());
  // The station's chef and the picture's chef both yawn.
  int yawning = 0;
  for (Mascot* m : world().FindObjectsOfType<Mascot>()) yawning += m->pose() == Mascot::Pose::Yawn;
  EXPECT_EQ(yawning, 2);
  const double stationTime = engine->time().time();
  // With the time scale at 0 these 30 s must not move time() at all. They also carry the picture
  // past the early moment in which it ignores taps.
  run(30);
  EXPECT_EQ(engine->time().time(), stationTime) << "game time stands still under the picture";
  tap("RestReminder/Picture/TapCatcher");
  EXPECT_FALSE(reminder().showing());
  EXPECT_EQ(engine->time().timeScale(), 1);
  EXPECT_EQ(engine->scenes().activeSceneName(), "ChickenBreastMarinatingScene");
  EXPECT_EQ(engine->prefs().GetInt("Steak"), 1);
  EXPECT_EQ(engine->prefs().GetInt("Burger"), 1);
  EXPECT_EQ(engine->prefs().GetString("Item"), "Sandwich");
  for (Mascot* m : world().FindObjectsOfType<Mascot>()) EXPECT_NE(m->pose(), Mascot::Pose::Yawn);
}

TEST_F(RestReminderTest, AnEarlyTapIsNotTakenAndTheBackKeyIs) {
  start(10);
  play(601);
  nextStep("SelectionScene");
  ASSERT_TRUE(reminder().showing());
  // Only the 1 s in nextStep() has passed since the load, too soon for a tap to count. The next
  // test waits 2 s more and the same tap closes the picture.
  tap("RestReminder/Picture/TapCatcher");
  EXPECT_TRUE(reminder().showing()) << "a tap still meant for the step before";
  backKey();
  EXPECT_FALSE(reminder().showing());
}

TEST_F(RestReminderTest, ItComesAgainAfterAnotherSpellOfPlay) {
  start(10);
  play(601);
  nextStep("SelectionScene");
  run(2);
  tap("RestReminder/Picture/TapCatcher");
  ASSERT_FALSE(reminder().showing());
  // Counting starts anew after the picture closes: 590 s stay under the limit of 600, and the
  // later 15 s carry the count past it.
  play(590);
  nextStep("MainMenuScene");
  EXPECT_FALSE(reminder().showing());
  play(15);
  nextStep("SelectionScene");
  EXPECT_TRUE(reminder().showing());
}

TEST_F(RestReminderTest, OffMeansNever) {
  // Each pass plays eight spells of 15 minutes, two hours in all, with a scene change after each.
  for (const bool stored : {false, true}) {
    if (stored) start(0);
    else startOn("MainMenuScene");
    for (int i = 0; i < 8; ++i) {
      play(15 * 60);
      nextStep(i % 2 ? "MainMenuScene" : "SelectionScene");
      EXPECT_FALSE(reminder().showing()) << (stored ? "stored 0" : "nothing stored") << ", after " << (i + 1) * 15;
    }
  }
}

TEST_F(RestReminderTest, AHiddenAppCountsNoPlay) {
  start(10);
  play(300);
  // Play before and after the hidden hour adds up to 500 s, and the last 101 s make it 601. Had
  // the hidden 3600 s counted, the first check would fail.
  engine->setSuspended(eng::Suspension::Background, true);
  play(3600);
  engine->setSuspended(eng::Suspension::Background, false);
  play(200);
  EXPECT_FALSE(reminder().due());
  play(101);
  EXPECT_TRUE(reminder().due());
}

TEST_F(RestReminderTest, ANewChoiceCountsFromWhenItIsMade) {
  start(10);
  play(9 * 60);
  // The 540 s already played are dropped: 1140 s under the new choice is short of 1200, although
  // 540 + 1140 would be past it.
  engine->prefs().SetInt("RestMinutes", 20);
  play(19 * 60);
  EXPECT_FALSE(reminder().due());
  play(61);
  EXPECT_TRUE(reminder().due());
}

}  // namespace
