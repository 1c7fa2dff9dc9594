#include <gtest/gtest.h>

#include "platform/fx/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "stations/HammerScene.h"
#include "stations/StationFixture.h"

namespace {

// The hammer (an item reporting contacts with "SteakArea", the steak's collider) and a spoon that
// touches the steak too; the animated hammer, the bar with its filling (from local x -209) and its
// marker (from 0), and the steak's raw picture with its overlay at alpha 0.2.
class HammerSceneTest : public StationFixture {
 protected:
  void SetUp() override {
    StationFixture::SetUp();
    station = makeStation<HammerScene>();
    steak = picture("Steak", canvas, {150, -50}, {300, 200});
    steakArea = makeTarget("SteakArea", steak, {}, {300, 200});
    overlay = picture("Hammered", steak, {}, {300, 200})->GetComponent<eng::Image>();
    overlay->setAlpha(0.2f);
    hammer = makeItem("Hammer", canvas, {-400, -150}, {"SteakArea"});
    spoon = makeItem("Spoon", canvas, {-400, 100}, {"SteakArea"});
    striker = makeUi("Hammer2", canvas, {100, 200}, {100, 200});
    striker->SetActive(false);
    bar = makeUi("ProgressBar", canvas, {0, 300}, {418, 40});
    bar->SetActive(false);
    filler = makeUi("Filler", bar, {-209, 0}, {418, 40});
    marker = makeUi("Marker", bar, {0, 0}, {40, 40});
    station->meat = steak;
    station->hammeredMeat = overlay;
    station->hammer = &hammer->gameObject();
    station->hammer2 = striker;
    station->progressBar = bar;
    station->progressBarFiller = filler;
    station->progressBarFillerItem = marker;
    station->itemPickSound = clip("Test/pick");
    station->itemDropSound = clip("Test/drop");
    station->hammerSound = clip("Test/hammer");
    sparkles = makeUi("Sparkles", canvas, {0, 0}, {0, 0})->AddComponent<eng::ParticleSystem>();
    station->strikeSparkles = sparkles;
    station->help = help;
    station->settingsButton = settings;
    step();
  }

  HammerScene *station = nullptr;
  eng::GameObject *steak = nullptr, *steakArea = nullptr, *striker = nullptr, *bar = nullptr;
  eng::GameObject *filler = nullptr, *marker = nullptr;
  eng::Image *overlay = nullptr;
  eng::ParticleSystem *sparkles = nullptr;
  Item *hammer = nullptr, *spoon = nullptr;
};

TEST_F(HammerSceneTest, OtherItemsStartNothingAndADropAsideBringsTheHandBackAfterASecond) {
  EXPECT_TRUE(help->isShowingHelp);  // the first hint, half a second after the start
  dragOnto(spoon, steakArea);
  EXPECT_FALSE(help->isShowingHelp);
  run(0.5f);
  EXPECT_FALSE(striker->activeSelf());
  EXPECT_FALSE(bar->activeSelf());
  EXPECT_TRUE(spoon->canDrag);
  EXPECT_FALSE(station->IsInvoking("HammerMeat"));
  release(canvasPointOf(steakArea));
  EXPECT_EQ(soundTimes("Test/drop").size(), 1u);
  run(0.9f);
  EXPECT_FALSE(handShown());
  run(0.2f);
  EXPECT_TRUE(handShown());
  EXPECT_NEAR(spoon->transform().anchoredPosition().x, -400, 1e-3f);

  dropAside(hammer);  // the hammer, but beside the steak: home again, nothing starts
  EXPECT_NEAR(hammer->transform().anchoredPosition().x, -400, 1e-3f);
  EXPECT_FALSE(bar->activeSelf());
  EXPECT_TRUE(help->isShowingHelp);
}

// Each blow throws sparkles from where it lands, and only a blow does.
TEST_F(HammerSceneTest, EachBlowThrowsSparklesWhereTheHammerLands) {
  const double contact = dragOnto(hammer, steakArea);
  while (now() - contact < 0.9) step();
  EXPECT_FALSE(sparkles->isPlaying());
  while (soundTimes("Test/hammer").empty()) step();
  EXPECT_TRUE(sparkles->isPlaying());
  const eng::Vec3 at = striker->transform().localPosition();
  EXPECT_NEAR(sparkles->transform().localPosition().x, at.x, 1e-3f);
  EXPECT_NEAR(sparkles->transform().localPosition().y, 103, 1e-3f);
}

// The whole hammering at several frame times (seconds).
class HammerTimingTest : public HammerSceneTest, public ::testing::WithParamInterface<float> {};

TEST_P(HammerTimingTest, StrikesEveryOneAndAHalfSecondsUntilTheBarIsFullThenOffersTheNextStep) {
  const eng::Vec3 startScale = steak->transform().localScale();
  const double contact = dragOnto(hammer, steakArea);
  EXPECT_FALSE(hammer->gameObject().activeSelf());
  EXPECT_FALSE(hammer->canDrag);
  EXPECT_NEAR(hammer->transform().anchoredPosition().x, -400, 1e-3f);  // put back home, hidden
  EXPECT_TRUE(striker->activeSelf());
  EXPECT_TRUE(bar->activeSelf());
  EXPECT_FALSE(help->isShowingHelp);
  release(canvasPointOf(steakArea));  // locked: lifting the finger does nothing more
  EXPECT_TRUE(soundTimes("Test/drop").empty());

  // Each strike lands at local (a - 35, 103) for a in 65..219, the moment its sound plays.
  int strikes = 0;
  float lastAlpha = overlay->alpha();
  double barHiddenAt = 0;
  const float dt = GetParam();
  while (now() - contact < 18 && !nextShown()) {
    step(1, dt);
    if (overlay->alpha() > lastAlpha + 0.05f) {
      ++strikes;
      lastAlpha = overlay->alpha();
      const eng::Vec3 at = striker->transform().localPosition();
      EXPECT_GE(at.x, 30 - 1e-3f);
      EXPECT_LE(at.x, 184 + 1e-3f);
      EXPECT_NEAR(at.y, 103, 1e-3f);
      EXPECT_NEAR(striker->transform().localRotation(), 0, 1e-3f);
      if (lastAlpha <= 0.5f) {
        EXPECT_EQ(steak->GetComponent<eng::Image>()->alpha(), 1);
      }
    }
    if (!barHiddenAt && !bar->activeSelf()) barHiddenAt = now();
  }
  const std::vector<double> hits = soundTimes("Test/hammer");
  ASSERT_EQ(static_cast<int>(hits.size()), strikes);
  // The tick at 15 s falls in the frame of the bar's completion and delayed calls run before
  // tweens: it still strikes, so the steak takes 11 strikes at any frame time.
  EXPECT_EQ(strikes, 11);
  const double frame = dt + 1e-6;
  for (int k = 0; k < strikes; ++k) EXPECT_NEAR(hits[k] - hits[0], 1.5 * k, frame);
  EXPECT_NEAR(hits[0] - contact, 0.95, frame);  // the first tick comes at once
  // The first tick that finds the bar full ends it: 0.1 s later the bar goes, 1 s after that next.
  const double doneTick = hits[0] - 0.95 + 1.5 * strikes;
  EXPECT_GE(doneTick - contact, 15 - frame);
  EXPECT_NEAR(barHiddenAt, doneTick + 0.1, 2 * frame);
  EXPECT_NEAR(now(), doneTick + 1.1, 2 * frame);
  EXPECT_TRUE(nextShown());
  EXPECT_TRUE(Constants::showAdOnLoad);
  EXPECT_EQ(settings->nextSceneName(), "SteakMarinatingScene");
  EXPECT_EQ(soundTimes("Test/applause").size(), 1u);

  EXPECT_FALSE(striker->activeSelf());
  EXPECT_TRUE(hammer->gameObject().activeSelf());
  EXPECT_FALSE(hammer->canDrag);
  EXPECT_NEAR(filler->transform().localPosition().x, 0, 1e-3f);
  EXPECT_NEAR(marker->transform().localPosition().x, 209, 1e-3f);
  EXPECT_NEAR(overlay->alpha(), 0.2f + 0.1f * strikes, 1e-4f);
  EXPECT_EQ(steak->GetComponent<eng::Image>()->alpha(), 0);  // no raw rim around the hammered steak
  EXPECT_NEAR(steak->transform().localScale().x, startScale.x + 0.01f * strikes, 1e-4f);
  EXPECT_NEAR(steak->transform().localScale().y, startScale.y + 0.01f * strikes, 1e-4f);
  EXPECT_FALSE(station->IsInvoking("HammerMeat"));
  run(3);
  EXPECT_EQ(static_cast<int>(soundTimes("Test/hammer").size()), strikes);
  EXPECT_FALSE(handShown());
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, HammerTimingTest, ::testing::Values(1.f / 60, 0.1f, 0.25f));

}  // namespace
