#include <gtest/gtest.h>

#include "platform/fx/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Image.h"
#include "stations/MarinatingScene.h"
#include "stations/PointerEvents.h"
#include "stations/StationFixture.h"

namespace {

// A plate with the meat (the seasonings' target, which the rubbing gesture is bound on through
// PointerEvents) and on it the salt and pepper layers (alpha 0), the sauce layer (scale 0.4) and
// the marinated look; the seasonings named by the test, in that order, along the left (only the
// first can be dragged at the start); the bar with its fill at -418 and its marker at -209.
class MarinatingSceneTest : public StationFixture {
 protected:
  void build(const std::vector<std::string>& order, float fillStartX = -418, float startAlpha = 0) {
    station = makeStation<MarinatingScene>();
    plate = makeUi("Plate", canvas, {150, -80}, {420, 320});
    meat = makeTarget("Meat", plate, {}, {300, 200});
    auto* gesture = meat->AddComponent<PointerEvents>();
    eng::GameObject* sceneManager = &station->gameObject();
    gesture->onPointerDown->bindings.push_back({sceneManager, nullptr, "StartMarinatingChicken", {}});
    gesture->onDrag->bindings.push_back({sceneManager, nullptr, "IsMarinatingChicken", {}});
    gesture->onPointerUp->bindings.push_back({sceneManager, nullptr, "StopMarinatingChicken", {}});
    salt = picture("SaltLayer", meat, {}, {300, 200});
    salt->GetComponent<eng::Image>()->setAlpha(0);
    pepper = picture("PepperLayer", meat, {}, {300, 200});
    pepper->GetComponent<eng::Image>()->setAlpha(0);
    sauce = picture("SauceLayer", meat, {}, {300, 200});
    sauce->transform().setLocalScale({0.4f, 0.4f, 0.4f});
    look = picture("Marinated", meat, {}, {300, 200})->GetComponent<eng::Image>();
    look->setAlpha(startAlpha);
    bar = makeUi("ProgressBar", canvas, {0, 300}, {418, 40});
    bar->SetActive(false);
    fill = makeUi("Fill", bar, {fillStartX, 0}, {418, 40});
    marker = makeUi("Marker", bar, {-209, 0}, {40, 40});
    for (size_t i = 0; i < order.size(); ++i) {
      Item* item = makeItem(order[i], canvas, {-450, -200 + 150.f * i}, {"Meat"}, i == 0);
      makeUi("Particles", &item->gameObject())->AddComponent<eng::ParticleSystem>();
      station->ingredients.push_back(&item->gameObject());
    }
    station->plate = plate;
    station->help = help;
    station->settingsButton = settings;
    station->nextScene = "SteakGrillScene";
    station->saltInPlate = salt;
    station->pepperInPlate = pepper;
    station->sauceInPlate = sauce;
    station->marinatedChicken = look;
    station->sauceBottlePos = {60, 150};
    station->progressBar = bar;
    station->progressBarFiller = fill;
    station->progressBarFillerItem = marker;
    station->itemPickSound = clip("Test/pick");
    station->itemDropSound = clip("Test/drop");
    station->saltSound = clip("Test/salt");
    station->sauceSound = clip("Test/sauce");
    station->marinatingSound = clip("Test/rub");
    step();
  }
  Item* ingredient(const std::string& name) { return world().Find(name)->GetComponent<Item>(); }
  // Drags the seasoning onto the meat and lifts the finger; returns the time of the contact.
  double season(const std::string& name) {
    const double contact = dragOnto(ingredient(name), meat);
    release(canvasPointOf(meat));
    return contact;
  }
  // Runs until `seconds` after `from`, to the frame.
  void runUntil(double from, double seconds) {
    while (now() - from < seconds - 1e-6) step();
  }
  eng::GameObject* layerOf(const std::string& shaker) const { return shaker == "Salt" ? salt : pepper; }
  float alphaOf(eng::GameObject* layer) const { return layer->GetComponent<eng::Image>()->alpha(); }

  MarinatingScene* station = nullptr;
  eng::GameObject *plate = nullptr, *meat = nullptr, *salt = nullptr, *pepper = nullptr, *sauce = nullptr;
  eng::GameObject *bar = nullptr, *fill = nullptr, *marker = nullptr;
  eng::Image* look = nullptr;
};

TEST_F(MarinatingSceneTest, TheHintReplaysOnlyOnceASeasoningIsInAndASecondContactStartsNoSecondChain) {
  build({"Salt", "Pepper"});
  EXPECT_TRUE(help->isShowingHelp);
  dropAside(ingredient("Salt"));  // before any seasoning is used: no replay
  EXPECT_EQ(soundTimes("Test/drop").size(), 1u);
  EXPECT_FALSE(help->isShowingHelp);
  run(1.5f);
  EXPECT_FALSE(handShown());

  const double contact = dragOnto(ingredient("Salt"), meat);
  EXPECT_TRUE(station->turns.acting());
  EXPECT_FALSE(ingredient("Salt")->canDrag);
  runUntil(contact, 0.5);
  // Still held: its trigger leaves and touches the meat again.
  Item* held = ingredient("Salt");
  held->OnTriggerExit2D(*meat->GetComponent<eng::Collider2D>());
  held->OnTriggerEnter2D(*meat->GetComponent<eng::Collider2D>());
  release(canvasPointOf(meat));
  EXPECT_EQ(soundTimes("Test/drop").size(), 1u);  // locked: lifting is silent

  runUntil(contact, 2.25);
  EXPECT_EQ(station->turns.current(), 0);
  runUntil(contact, 2.32);
  EXPECT_EQ(station->turns.current(), 1);  // pepper's turn, not skipped
  EXPECT_FALSE(station->turns.acting());
  EXPECT_EQ(soundTimes("Test/salt").size(), 2u);
  Item* pepperShaker = ingredient("Pepper");
  EXPECT_TRUE(pepperShaker->canDrag);
  EXPECT_TRUE(pepperShaker->canAnimate);
  EXPECT_TRUE(help->isShowingHelp);
  EXPECT_TRUE(station->showHelp);
  run(3);
  EXPECT_EQ(station->turns.current(), 1);
  EXPECT_FALSE(station->canMarinate);

  dropAside(pepperShaker);  // from now on a release beside the meat brings the hand back
  const double dropped = now();
  EXPECT_TRUE(help->isShowingHelp);
  runUntil(dropped, 0.9);
  EXPECT_FALSE(handShown());
  runUntil(dropped, 1.1);
  EXPECT_TRUE(handShown());
}

TEST_F(MarinatingSceneTest, SoundSwitchedOffWhileRubbingKeepsTheRubbingSilentOnTheNextPress) {
  build({"Salt"});
  const double contact = season("Salt");
  runUntil(contact, 2.4);
  const eng::Vec2 rubAt = canvasPointOf(meat);
  press(rubAt);
  ASSERT_NE(station->rubbingSound(), nullptr);
  EXPECT_TRUE(station->rubbingSound()->isPlaying());
  release(rubAt);
  engine->prefs().SetInt("Sfx", 1);  // the settings menu's sound switch
  press(rubAt);                      // resuming asks the switch, as every play of Sfx does
  EXPECT_FALSE(station->rubbingSound()->isPlaying());
  moveTo(rubAt + eng::Vec2{40, 0});
  EXPECT_GT(look->alpha(), 0);  // marinating goes on all the same
  EXPECT_EQ(soundTimes("Test/rub").size(), 1u);
}

// A moving finger keeps the rubbing heard: it starts it once while silent, never before the
// marinating, and again after a rest stopped it.
TEST_F(MarinatingSceneTest, AMovingFingerStartsTheRubbingOnlyWhileItIsSilentAndOnlyWhileMarinating) {
  build({"Salt"});
  station->KeepRubbingHeard();
  EXPECT_EQ(station->rubbingSound(), nullptr);  // not yet marinating
  const double contact = season("Salt");
  runUntil(contact, 2.4);
  ASSERT_TRUE(station->canMarinate);
  for (int i = 0; i < 3; ++i) station->KeepRubbingHeard();
  ASSERT_NE(station->rubbingSound(), nullptr);
  EXPECT_TRUE(station->rubbingSound()->isPlaying());
  EXPECT_EQ(soundTimes("Test/rub").size(), 1u);
  station->StopMarinatingChicken();  // the finger rests
  station->KeepRubbingHeard();
  EXPECT_TRUE(station->rubbingSound()->isPlaying());
  EXPECT_EQ(soundTimes("Test/rub").size(), 2u);
}

// One scene per seasoning alone: its chain from the contact to marinating.
struct Seasoning {
  const char* name;
  const char* sound;
  std::vector<double> soundsAt;  // seconds after the contact
  double endsAt;                 // the chain's EnableNextItem
};

class MarinatingSeasoningTest : public MarinatingSceneTest, public ::testing::WithParamInterface<Seasoning> {};

TEST_P(MarinatingSeasoningTest, RunsItsChainThenOpensTheRubbing) {
  const Seasoning& s = GetParam();
  build({s.name});
  Item* item = ingredient(s.name);
  const eng::Vec2 home = item->transform().anchoredPosition();
  const bool isSauce = std::string(s.name) == "BBQ Sauce";
  const double contact = season(s.name);
  EXPECT_EQ(item->transform().parent(), &plate->transform());
  if (isSauce) {
    runUntil(contact, 0.66);
    EXPECT_NEAR(item->transform().localPosition().x, 60, 1e-3f);
    EXPECT_NEAR(item->transform().localPosition().y, 150, 1e-3f);
    EXPECT_NEAR(item->transform().localRotation(), 134, 1e-3f);
    runUntil(contact, 1.5);
    EXPECT_NEAR(sauce->transform().localScale().x, 0.4f, 1e-4f);
    runUntil(contact, 5.07);
    EXPECT_NEAR(sauce->transform().localScale().x, 1, 1e-4f);
    EXPECT_EQ(item->transform().parent(), &canvas->transform());  // reset at once, then once more
  } else {
    runUntil(contact, 0.91);
    EXPECT_NEAR(item->transform().localRotation(), 123, 1e-3f);
    runUntil(contact, 2.28);
    EXPECT_LT(alphaOf(layerOf(s.name)), 1);
    EXPECT_EQ(item->transform().parent(), &plate->transform());
  }
  runUntil(contact, s.endsAt - 0.02);
  EXPECT_FALSE(station->canMarinate);
  runUntil(contact, s.endsAt + 0.02);
  EXPECT_TRUE(station->canMarinate);
  EXPECT_TRUE(bar->activeSelf());
  EXPECT_TRUE(station->showHelp);
  EXPECT_TRUE(help->isShowingHelp);  // the back-and-forth hint over the meat
  EXPECT_EQ(item->transform().parent(), &canvas->transform());
  EXPECT_NEAR(item->transform().anchoredPosition().x, home.x, 1e-3f);
  EXPECT_NEAR(item->transform().localRotation(), 0, 1e-3f);
  if (!isSauce) {
    EXPECT_NEAR(alphaOf(layerOf(s.name)), 1, 1e-4f);
  }
  const std::vector<double> sounds = soundTimes(s.sound);
  ASSERT_EQ(sounds.size(), s.soundsAt.size());
  for (size_t i = 0; i < sounds.size(); ++i) EXPECT_NEAR(sounds[i] - contact, s.soundsAt[i], 1.0 / 60 + 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Seasonings, MarinatingSeasoningTest,
                         ::testing::Values(Seasoning{"Salt", "Test/salt", {1.185, 1.755}, 2.305},
                                           Seasoning{"Pepper", "Test/salt", {1.185, 1.755}, 2.305},
                                           Seasoning{"BBQ Sauce", "Test/sauce", {0.65}, 6.15}),
                         [](const auto& info) {
                           const std::string name = info.param.name;
                           return name == "BBQ Sauce" ? std::string("Sauce") : name;
                         });

// Rubbing the meat with the finger, from different starting fills and alphas.
struct Rubbing {
  const char* label;
  float fillStartX, startAlpha;
};

class MarinatingRubbingTest : public MarinatingSceneTest, public ::testing::WithParamInterface<Rubbing> {};

TEST_P(MarinatingRubbingTest, CompletesOnTheFirstCallAfterTheAlphaIsFull) {
  const Rubbing& r = GetParam();
  build({"Salt"}, r.fillStartX, r.startAlpha);
  const eng::Vec2 rubAt = canvasPointOf(meat);
  press(rubAt);  // before the last seasoning the gesture does nothing
  moveTo(rubAt + eng::Vec2{40, 0});
  release(rubAt);
  EXPECT_EQ(station->rubbingSound(), nullptr);
  EXPECT_NEAR(look->alpha(), r.startAlpha, 1e-6f);

  const double contact = season("Salt");
  runUntil(contact, 2.4);
  ASSERT_TRUE(station->canMarinate);
  const float markerStart = marker->transform().anchoredPosition().x;
  press(rubAt);
  ASSERT_NE(station->rubbingSound(), nullptr);
  EXPECT_TRUE(station->rubbingSound()->isPlaying());
  release(rubAt);  // lifting stops the rubbing sound, pressing again brings the same one back
  EXPECT_FALSE(station->rubbingSound()->isPlaying());
  eng::AudioSource* rubbing = station->rubbingSound();
  press(rubAt);
  EXPECT_EQ(station->rubbingSound(), rubbing);
  EXPECT_TRUE(rubbing->isPlaying());
  float side = 40;
  float fillBefore = fill->transform().anchoredPosition().x;
  for (int calls = 0; look->alpha() < 1 && calls < 1000; ++calls) {
    fillBefore = fill->transform().anchoredPosition().x;
    moveTo(rubAt + eng::Vec2{side *= -1, 0});
    const float moved = fill->transform().anchoredPosition().x - fillBefore;
    if (fillBefore < 0) EXPECT_NEAR(moved, station->progressOffset / 60, 1e-3f);
    else EXPECT_EQ(moved, 0);  // full before the alpha: the bar stays put
    EXPECT_NEAR(marker->transform().anchoredPosition().x - markerStart,
                fill->transform().anchoredPosition().x - r.fillStartX, 1e-2f);
  }
  ASSERT_GE(look->alpha(), 1);
  EXPECT_TRUE(station->canMarinate);  // seen only by the next call
  EXPECT_TRUE(bar->activeSelf());
  const float fillReached = fill->transform().anchoredPosition().x;
  moveTo(rubAt + eng::Vec2{side *= -1, 0});
  const double done = now();
  EXPECT_FALSE(station->canMarinate);
  EXPECT_FALSE(bar->activeSelf());
  EXPECT_FALSE(station->showHelp);
  EXPECT_FALSE(help->isShowingHelp);
  EXPECT_FALSE(station->rubbingSound()->isPlaying());
  EXPECT_EQ(fill->transform().anchoredPosition().x, 0);
  EXPECT_EQ(fill->transform().anchoredPosition().y, 0);
  EXPECT_NEAR(marker->transform().anchoredPosition().x - markerStart, fillReached - r.fillStartX, 1e-2f);
  release(rubAt);

  press(rubAt);  // after completion the gesture does nothing
  EXPECT_FALSE(station->rubbingSound()->isPlaying());
  release(rubAt);
  runUntil(done, 0.98);
  EXPECT_FALSE(nextShown());
  runUntil(done, 1.02);
  EXPECT_TRUE(nextShown());
  EXPECT_EQ(settings->nextSceneName(), "SteakGrillScene");
  EXPECT_EQ(soundTimes("Test/applause").size(), 1u);
  EXPECT_FALSE(Constants::showAdOnLoad);
}

INSTANTIATE_TEST_SUITE_P(Starts, MarinatingRubbingTest,
                         ::testing::Values(Rubbing{"BarAndAlphaTogether", -418, 0}, Rubbing{"BarFullFirst", -200, 0},
                                           Rubbing{"AlreadyOpaque", -418, 1}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace

// Held still on the meat from the press (the tap-and-hold form), the rubbing goes on as fast as
// with a moving finger, by game time at any frame rate; with the tap form off a finger held still
// rubs nothing, and a finger that moved and then rests stops as before.
struct HoldCase {
  const char* name;
  int tapToPlace;
  float dt;          // frame step, seconds
  bool movesFirst;   // moves, then rests for the rest of the second
  float alphaAfter;  // the marinated look after one second held
};

class MarinatingHoldTest : public MarinatingSceneTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(MarinatingHoldTest, AFingerHeldStillRubsByGameTime) {
  const HoldCase& c = GetParam();
  engine->prefs().SetInt("TapToPlace", c.tapToPlace);
  build({"Salt"});
  meat->GetComponent<PointerEvents>()->holdActs = true;
  const double contact = season("Salt");
  runUntil(contact, 2.4);
  ASSERT_TRUE(station->canMarinate);
  const eng::Vec2 at = canvasPointOf(meat);
  const float before = look->alpha();
  engine->input().pushPointer(eng::PointerPhase::Down, 0, toScreen(at));
  step(1, c.dt);
  if (c.movesFirst) {
    engine->input().pushPointer(eng::PointerPhase::Move, 0, toScreen(at + eng::Vec2{60, 0}));
    step(1, c.dt);
  }
  run(1 - (c.movesFirst ? 2 : 1) * c.dt, c.dt);
  EXPECT_NEAR(look->alpha() - before, c.alphaAfter, 0.02f);
  release(at);
}

INSTANTIATE_TEST_SUITE_P(Cases, MarinatingHoldTest,
                         ::testing::Values(HoldCase{"HeldAt60", 1, 1.f / 60, false, 0.15f},
                                           HoldCase{"HeldAt20", 1, 1.f / 20, false, 0.15f},
                                           HoldCase{"HeldAt144", 1, 1.f / 144, false, 0.15f},
                                           HoldCase{"TapFormOff", 0, 1.f / 60, false, 0},
                                           HoldCase{"MovedThenRests", 1, 1.f / 60, true, 0.15f / 60}),
                         [](const auto& info) { return std::string(info.param.name); });
