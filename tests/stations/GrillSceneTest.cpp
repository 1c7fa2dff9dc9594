#include <gtest/gtest.h>

#include "interaction/Help.h"
#include "interaction/Item.h"
#include "platform/input/Input.h"
#include "platform/object/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/Constants.h"
#include "shell/SettingsButton.h"
#include "shell/ShellTest.h"
#include "stations/GrillScene.h"

namespace {

// A grill scene built in code (canvas units from the canvas centre; the headless 1280 x 720 screen
// shows one canvas unit a pixel): the plate with the raw "Meat" comes in from x -700 at y 150, the
// "Grill" lies at (-200, -120), "MeatOnGrill" (hidden, its button off) carries the hidden roasted
// side, and the bar's filler and marker rest at -300 and -100.
class GrillSceneTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Constants::showAdOnLoad = false;
    canvas = makeCanvas();
    makeSfx();
    station = world().CreateObject("SceneManager")->AddComponent<GrillScene>();
    eng::GameObject* helpObject = makeUi("Help", canvas, {}, {10, 10});
    makeUi("Hand", helpObject, {}, {150, 170});
    help = helpObject->AddComponent<Help>();
    eng::GameObject* settingsObject = makeUi("SettingsButton", canvas, {500, 250});
    next = makeUi("NextButton", settingsObject);
    settings = settingsObject->AddComponent<SettingsButton>();
    settings->nextButton = next;
    next->SetActive(false);  // as the settings button's creation leaves it

    plate = makeUi("Plate", canvas, {-700, 150}, {300, 120});
    eng::GameObject* rawMeat = picture("Meat", plate, {}, {200, 100});
    rawMeat->AddComponent<eng::BoxCollider2D>();
    meat = rawMeat->AddComponent<Item>();
    meat->itemsToInteractWith = {"Grill"};
    makeUi("Grill", canvas, {-200, -120}, {400, 200})->AddComponent<eng::BoxCollider2D>();
    onGrill = picture("MeatOnGrill", canvas, {-200, -120}, {200, 100});
    flipButton = onGrill->AddComponent<eng::Button>();
    flipButton->interactable = false;
    flipButton->onClick->bindings.push_back({&station->gameObject(), &GrillScene::staticType(), "FlipItem", {}});
    roasted = picture("Roasted", onGrill, {}, {200, 100});
    roasted->SetActive(false);
    onGrill->SetActive(false);
    smoke = makeUi("Smoke", canvas);
    smoke->SetActive(false);
    bar = makeUi("ProgressBar", canvas, {0, 300}, {418, 40});
    filler = makeUi("Filler", bar, {-300, 0});
    marker = makeUi("Marker", bar, {-100, 0});
    bar->SetActive(false);

    station->plate = plate;
    station->item = onGrill;
    station->smoke = smoke;
    station->roastedImage = roasted->GetComponent<eng::Image>();
    station->progressBar = bar;
    station->progressBarFiller = filler;
    station->progressBarFillerItem = marker;
    station->itemPickSound = clip("Test/pick");
    station->itemDropSound = clip("Test/drop");
    station->grillSound = clip("Test/grill");
    station->help = help;
    station->settingsButton = settings;
  }

  eng::GameObject* picture(const std::string& name, eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size) {
    eng::GameObject* go = makeUi(name, parent, pos, size);
    go->AddComponent<eng::Image>();
    return go;
  }
  void pointer(eng::PointerPhase phase, eng::Vec2 canvasPoint) {
    engine->input().pushPointer(phase, 0, canvasPoint + eng::Vec2{640, 360});
    step();
  }
  void tap(eng::Vec2 at) {
    pointer(eng::PointerPhase::Down, at);
    pointer(eng::PointerPhase::Up, at);
  }
  // Picks the raw meat up from the plate where it stands, moves it onto the grill in one frame (the
  // contact comes in that frame) and lifts the finger in the next.
  void dropMeatOnGrill() {
    pointer(eng::PointerPhase::Down, {x(plate), 150});
    pointer(eng::PointerPhase::Move, {-200, -120});
    pointer(eng::PointerPhase::Up, {-200, -120});
  }
  static float x(eng::GameObject* go) { return go->transform().localPosition().x; }
  bool handShown() const { return help->transform().GetChild(0)->gameObject().activeSelf(); }

  eng::GameObject *canvas = nullptr, *plate = nullptr, *onGrill = nullptr, *roasted = nullptr, *smoke = nullptr,
                  *bar = nullptr, *filler = nullptr, *marker = nullptr, *next = nullptr;
  GrillScene* station = nullptr;
  Help* help = nullptr;
  SettingsButton* settings = nullptr;
  Item* meat = nullptr;
  eng::Button* flipButton = nullptr;
};

TEST_F(GrillSceneTest, TheHandComesBackAfterADropOnlyOnceThePlateHasArrived) {
  run(1.0f);  // the plate is still on its way
  station->SetSelectedItem(meat);
  station->ItemReleased(meat);
  EXPECT_FALSE(help->isShowingHelp);
  EXPECT_FALSE(station->helpShown());
  run(0.6f);
  EXPECT_NEAR(x(plate), 247, 1e-3f);
  EXPECT_TRUE(station->helpShown());
  EXPECT_TRUE(help->isShowingHelp);
  station->SetSelectedItem(meat);
  EXPECT_FALSE(help->isShowingHelp);
  station->ItemOnTriggerEnter(plate);  // any object but the grill counts for nothing
  EXPECT_TRUE(meat->canDrag);
  station->ItemReleased(meat);
  EXPECT_TRUE(help->isShowingHelp);
  EXPECT_EQ(soundCount("Test/pick"), 2);
  EXPECT_EQ(soundCount("Test/drop"), 2);
}

TEST_F(GrillSceneTest, MeatTakenFromThePlateOnItsWayInLeavesNoDragHintBehind) {
  run(0.8f);  // the plate is sliding in, the meat on it can already be taken
  const float plateX = x(plate);
  dropMeatOnGrill();
  run(1.0f);  // past the moment the plate would have arrived
  EXPECT_FALSE(station->helpShown());
  EXPECT_FALSE(help->isShowingHelp);
  EXPECT_LT(x(plate), 247);  // it never arrives: it turns and leaves
  EXPECT_GT(x(plate), plateX - 1);
  run(13.0f);  // the first side is done: only the flip blink shows
  EXPECT_NEAR(x(plate), 800, 1e-3f);
  EXPECT_TRUE(help->isShowingHelp);
  EXPECT_TRUE(flipButton->interactable);
  station->FlipItem();
  run(13.0f);
  EXPECT_TRUE(next->activeSelf());
  EXPECT_FALSE(help->isShowingHelp);
}

TEST_F(GrillSceneTest, TheMeatOnTheGrillSendsThePlateAwayGrillsTwelveSecondsAndThenBlinksTheHandOnIt) {
  run(1.6f);
  dropMeatOnGrill();
  EXPECT_FALSE(station->helpShown());
  EXPECT_FALSE(meat->gameObject().activeSelf());
  EXPECT_FALSE(meat->canDrag);
  EXPECT_TRUE(onGrill->activeSelf());
  EXPECT_FALSE(help->gameObject().activeSelf());
  EXPECT_EQ(soundCount("Test/drop"), 0);  // the meat was locked before the finger lifted
  run(1.45f);
  EXPECT_FALSE(bar->activeSelf());
  EXPECT_EQ(soundCount("Test/grill"), 0);
  run(0.1f);  // the plate has gone 1.5 s after the contact
  EXPECT_NEAR(x(plate), 800, 1e-3f);
  EXPECT_TRUE(bar->activeSelf());
  EXPECT_TRUE(smoke->activeSelf());
  EXPECT_EQ(soundCount("Test/grill"), 1);
  run(6);  // half way: both slid half their way from where the scene had them
  EXPECT_NEAR(x(filler), -150, 3);
  EXPECT_NEAR(x(marker), 54.5f, 3);
  EXPECT_FALSE(flipButton->interactable);
  run(6.1f);
  EXPECT_FALSE(bar->activeSelf());
  EXPECT_NEAR(x(marker), 209, 1e-3f);
  EXPECT_TRUE(help->gameObject().activeSelf());
  EXPECT_TRUE(flipButton->interactable);
  const eng::Vec3 hand = help->transform().position(), meatAt = onGrill->transform().position();
  EXPECT_NEAR(hand.x, meatAt.x - 0.75f, 1e-3f);
  EXPECT_NEAR(hand.y, meatAt.y - 0.55f, 1e-3f);
  bool blinked = false;
  for (int i = 0; i < 90 && !blinked; ++i) {
    step();
    blinked = handShown();
  }
  EXPECT_TRUE(blinked);
  EXPECT_FALSE(next->activeSelf());
}

TEST_F(GrillSceneTest, TheFlipIgnoresASecondTapRestartsTheBarAndShowsNextTwelvePointThreeSecondsAfterTheTap) {
  run(1.6f);
  dropMeatOnGrill();
  run(14);
  ASSERT_TRUE(flipButton->interactable);
  eng::GameObject* sceneManager = &station->gameObject();
  // Whatever the first side left, the second starts from -438 and -222.
  filler->transform().setLocalPosition({35, 0, 0});
  marker->transform().setLocalPosition({-17, 0, 0});
  tap({-200, -120});  // the click is at the lift, the second of the two frames
  EXPECT_FALSE(flipButton->interactable);
  EXPECT_FALSE(help->isShowingHelp);
  run(0.1f);
  tap({-200, -120});  // during the flip: the button is off
  ASSERT_TRUE(sceneManager->activeSelf());
  run(0.3f - 0.1f - 2 / 60.f - 0.02f);
  EXPECT_FALSE(roasted->activeSelf());
  EXPECT_FALSE(bar->activeSelf());
  run(0.04f);
  EXPECT_TRUE(roasted->activeSelf());
  EXPECT_TRUE(bar->activeSelf());
  EXPECT_NEAR(x(filler), -438, 2);
  EXPECT_NEAR(x(marker), -222, 2);
  EXPECT_LT(onGrill->transform().localScale().y, 0.1f);
  run(0.3f);
  EXPECT_FLOAT_EQ(onGrill->transform().localScale().y, 1);
  run(12.3f - 0.3f - 0.32f - 0.05f);  // 12.3 s after the tap, less 0.05 s
  EXPECT_FALSE(next->activeSelf());
  EXPECT_FALSE(Constants::showAdOnLoad);
  run(0.1f);
  EXPECT_TRUE(next->activeSelf());
  EXPECT_FALSE(bar->activeSelf());
  EXPECT_TRUE(Constants::showAdOnLoad);
  EXPECT_EQ(settings->nextSceneName(), "DressingScene");
}

}  // namespace
