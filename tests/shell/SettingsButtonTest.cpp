/*
 * Tests SettingsButton, the corner button that opens a fly-out menu and also runs a station's
 * next, back and camera buttons. One fixture builds the button and its children in code, with
 * resting places and sprites it can compare, and the other loads the real template to check its
 * order, wiring and layout. Time is the thread through most cases: the menu moves for a moment,
 * taps are refused for 0.4 s after an accepted one, and a cover fades over the first half second.
 * Leaving a scene is seen through the static fields of Constants and the active scene's name.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/input/PointerFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicWalk.h"
#include "platform/services/Prefs.h"
#include "platform/time/Time.h"
#include "platform/tween/TransformTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/Constants.h"
#include "services/Sfx.h"
#include "services/SfxObject.h"
#include "shell/DialogsScript.h"
#include "shell/OwnResourcesTest.h"
#include "shell/ScreenShotScript.h"
#include "shell/SettingsButton.h"

using namespace eng;

// A settings button built in code: five menu buttons at distinct resting places, then the next
// button (with its pulse and the success particles, two systems on one object), the back button
// and the black cover.
class SettingsButtonTest : public OwnResourcesTest {
 protected:
  // These fields are static and carry over from one test to the next;
  // BackLoadsThePreviousSceneDirectly relies on the scene name starting out empty.
  void SetUp() override {
    OwnResourcesTest::SetUp();
    Constants::sceneToLoad.clear();
    Constants::showAdOnLoad = false;
  }

  // Builds the whole object while its root is inactive and switches it on only when every field is
  // set, so the script starts with complete references. The order of the children matters: the
  // menu buttons come first and the next button, back button and cover last. The step at the end
  // is the script's first frame, which also means that the cover has begun to fade when this
  // returns.
  SettingsButton* makeSettings(int menuButtons = 5) {
    makeSfxObject(world(), 30);
    GameObject* canvas = makeCanvas();
    root = makeUi("SettingsButton", canvas, {500, 250});
    root->SetActive(false);
    pressed = std::make_shared<Sprite>(nullptr, Rect{0, 0, 8, 8}, 1.f, "Test/SettingsOpen");
    closed = std::make_shared<Sprite>(nullptr, Rect{0, 0, 8, 8}, 1.f, "Test/Settings");
    menu.clear();
    for (int i = 0; i < menuButtons; ++i) {
      // Each button rests somewhere else, number 2 at (6, -4) for example, so one that flies back
      // to a neighbour's place or to the origin is noticed.
      GameObject* b = makeUi("Menu" + std::to_string(i), root, {3.f * i, -2.f * i}, {96, 96});
      b->SetActive(false);
      menu.push_back(b);
    }
    next = makeUi("NextButton", root, {}, {170, 170});
    pulse = next->AddComponent<TransformTween>();
    pulse->animateScale = true;
    pulse->toScale = {1.15f, 1.15f, 1};
    pulse->duration = 0.5f;
    pulse->loopType = TransformTween::Loop::PingPong;
    pulse->loops = -1;
    particles = makeUi("SuccessParticles", next)->AddComponent<ParticleSystem>();
    // A second system on the same object, to show that the celebration plays both and not just the
    // one the script's field points to.
    moreParticles = particles->gameObject().AddComponent<ParticleSystem>();
    back = makeUi("BackButton", root, {0, -104}, {88, 88});
    cover = makeUi("BlackBg", root, {}, {3400, 1600});
    cover->AddComponent<Image>();
    auto* s = root->AddComponent<SettingsButton>();
    s->settingsButtonImage = root->AddComponent<Image>();
    s->settingsPressedSprite = pressed;
    s->settingsDisabledSprite = closed;
    s->nextButton = next;
    s->backButton = back;
    s->blackBg = cover;
    s->successParticles = particles;
    s->applaudeSound = AudioClip::silent("Test/applause", 30);
    root->SetActive(true);
    step();
    return s;
  }
  Vec3 pos(GameObject* g) const { return g->transform().localPosition(); }
  // Counts the starts of one clip in the trace, so a sound that has already ended still counts.
  int sounds(const std::string& clip) const {
    int n = 0;
    for (const auto& e : events("sound"))
      if (e["clip"] == clip) ++n;
    return n;
  }

  GameObject* root = nullptr;
  std::vector<GameObject*> menu;
  GameObject *next = nullptr, *back = nullptr, *cover = nullptr;
  TransformTween* pulse = nullptr;
  ParticleSystem *particles = nullptr, *moreParticles = nullptr;
  SpritePtr pressed, closed;
};

TEST_F(SettingsButtonTest, FlyOutWorkedExampleAndFlyBackHidden) {
  SettingsButton* s = makeSettings();
  // Taken before the first click, because both the way out and the way back are measured from
  // these places.
  std::vector<Vec3> rest;
  for (GameObject* b : menu) rest.push_back(pos(b));
  const Vec3 backRest = pos(back);
  // xFactor = yFactor = 100: children 0 and 1 right by 100 and 200, 2 to 4 down by 100 to 300.
  const std::vector<Vec3> moved = {{100, 0, 0}, {200, 0, 0}, {0, -100, 0}, {0, -200, 0}, {0, -300, 0}};

  s->SettingsClicked();
  run(0.3f);
  EXPECT_TRUE(s->menuOpen());
  EXPECT_EQ(s->settingsButtonImage->sprite, pressed);
  for (size_t i = 0; i < menu.size(); ++i) {
    EXPECT_TRUE(menu[i]->activeSelf()) << i;
    EXPECT_NEAR(pos(menu[i]).x, rest[i].x + moved[i].x, 1e-3) << i;
    EXPECT_NEAR(pos(menu[i]).y, rest[i].y + moved[i].y, 1e-3) << i;
  }
  // The back button goes down with the menu although it is hidden, here from -104 to -410, so that
  // it lies below the lowest menu button should it be shown.
  EXPECT_NEAR(pos(back).y, backRest.y - 306, 1e-3);
  EXPECT_NEAR(pos(back).x, backRest.x, 1e-3);

  // Brings the time since the first click to 0.5 s. At 0.3 s the next click would still be
  // refused.
  run(0.2f);
  s->SettingsClicked();
  run(0.3f);
  EXPECT_FALSE(s->menuOpen());
  EXPECT_EQ(s->settingsButtonImage->sprite, closed);
  // A button must be back at its exact resting place as well as hidden, or repeated opening would
  // make it drift.
  for (size_t i = 0; i < menu.size(); ++i) {
    EXPECT_FALSE(menu[i]->activeSelf()) << i;
    EXPECT_NEAR(pos(menu[i]).x, rest[i].x, 1e-3) << i;
    EXPECT_NEAR(pos(menu[i]).y, rest[i].y, 1e-3) << i;
  }
  EXPECT_NEAR(pos(back).y, backRest.y, 1e-3);
  EXPECT_FALSE(back->activeSelf());  // moved while hidden, still hidden
}

TEST_F(SettingsButtonTest, ATapWithinTheGateIsIgnoredAndOneAfterItReverses) {
  SettingsButton* s = makeSettings();
  const float rest = pos(menu[0]).x;
  s->SettingsClicked();
  // At 0.35 s the buttons have arrived but the gate is still shut, so the end of the movement is
  // not what reopens it.
  run(0.35f);
  EXPECT_FALSE(s->clickable());
  s->SettingsClicked();  // inside 0.4 s
  run(0.02f);
  EXPECT_TRUE(s->menuOpen());
  EXPECT_NEAR(pos(menu[0]).x, rest + 100, 1e-3);
  // 0.35 + 0.02 + 0.05 = 0.42 s, just past the gate.
  run(0.05f);
  EXPECT_TRUE(s->clickable());
  s->SettingsClicked();
  // The state turns over at the click itself, while the buttons still need their 0.3 s to get
  // home.
  EXPECT_FALSE(s->menuOpen());
  run(0.3f);
  EXPECT_NEAR(pos(menu[0]).x, rest, 1e-3);
}

TEST_F(SettingsButtonTest, CreationHidesNavigationAndFadesTheCoverToHiddenOpaqueWhite) {
  makeSettings();
  EXPECT_FALSE(next->activeSelf());
  EXPECT_FALSE(back->activeSelf());
  EXPECT_TRUE(cover->activeSelf());
  // About the middle of the fade. The bounds are wide because makeSettings has already used up a
  // frame of it.
  run(0.25f);
  EXPECT_LT(cover->GetComponent<Image>()->alpha(), 0.75f);
  EXPECT_GT(cover->GetComponent<Image>()->alpha(), 0.25f);
  run(0.3f);
  EXPECT_FALSE(cover->activeSelf());
  // Once hidden, the cover gets its full opacity back. NextClicked can then switch it on and have
  // the screen covered at once.
  const Color c = cover->GetComponent<Image>()->color;
  EXPECT_EQ((std::vector<float>{c.r, c.g, c.b, c.a}), (std::vector<float>{1, 1, 1, 1}));
}

TEST_F(SettingsButtonTest, TheNextButtonMirrorsTheSettingsButtonAcrossTheCentreLine) {
  makeSettings();
  const Vec3 p = root->transform().position();
  const Vec3 n = next->transform().position();
  // With the button on the centre line, the mirrored place would be the same place and the check
  // below would prove nothing.
  EXPECT_GT(std::abs(p.x), 1.f);
  EXPECT_NEAR(n.x, -p.x, 1e-4);
  EXPECT_NEAR(n.y, p.y, 1e-4);
  EXPECT_NEAR(n.z, p.z, 1e-4);
}

TEST_F(SettingsButtonTest, ShowNextButtonCelebratesOnlyWhenAnimatedAndApplaudsOnlyWithSound) {
  struct Case {
    bool doAnimate;
    bool soundOff;
    bool celebrates;
    int applause;
  };
  // A stored 1 under Sfx means that sound is off. The three cases are no animation, animation with
  // sound, and animation in silence, where the confetti and the pulse still run.
  for (const Case c : {Case{false, false, false, 0}, Case{true, false, true, 1}, Case{true, true, true, 0}}) {
    SCOPED_TRACE(testing::Message() << "doAnimate " << c.doAnimate << " soundOff " << c.soundOff);
    // A new engine for each case, so the applause of the case before isn't counted again.
    restart();
    engine->prefs().SetInt("Sfx", c.soundOff ? 1 : 0);
    SettingsButton* s = makeSettings();
    s->ShowNextButton("HammerScene", c.doAnimate);
    EXPECT_TRUE(next->activeSelf());
    EXPECT_EQ(s->nextSceneName(), "HammerScene");
    step();
    EXPECT_EQ(particles->isPlaying(), c.celebrates);
    EXPECT_EQ(moreParticles->isPlaying(), c.celebrates);
    EXPECT_EQ(pulse->isPlaying(), c.celebrates);
    EXPECT_EQ(sounds("Test/applause"), c.applause);
  }
}

TEST_F(SettingsButtonTest, NextCoversTheScreenAndGoesThroughTheLoadingSceneLeavingTheAdFlag) {
  for (const bool ad : {false, true}) {
    SCOPED_TRACE(ad);
    restart();
    SettingsButton* s = makeSettings();
    // Waits until the cover is hidden, so that finding it active below is the work of NextClicked.
    run(0.6f);  // the cover has faded out
    s->ShowNextButton("Second", true);
    // Set after the buttons are built and tried both ways, since NextClicked has to pass on
    // whatever the station decided about the ad.
    Constants::showAdOnLoad = ad;
    s->NextClicked();
    EXPECT_FALSE(particles->gameObject().activeSelf());
    EXPECT_TRUE(cover->activeSelf());
    EXPECT_FLOAT_EQ(cover->GetComponent<Image>()->alpha(), 1.f);
    EXPECT_EQ(Constants::sceneToLoad, "Second");
    EXPECT_EQ(Constants::showAdOnLoad, ad);
    // The scene name is already stored when NextClicked returns; the change to the loading scene
    // needs a frame.
    step();
    EXPECT_EQ(engine->scenes().activeSceneName(), "LoadingScene");
  }
}

TEST_F(SettingsButtonTest, BackLoadsThePreviousSceneDirectly) {
  SettingsButton* s = makeSettings();
  s->ShowBackButton("First");
  EXPECT_TRUE(back->activeSelf());
  s->HideBackButton();
  EXPECT_FALSE(back->activeSelf());
  s->ShowBackButton("First");
  s->BackClicked();
  step();
  EXPECT_EQ(engine->scenes().activeSceneName(), "First");
  // Still empty as SetUp left it, so the way back doesn't pass through the loading scene as the
  // way forward does.
  EXPECT_TRUE(Constants::sceneToLoad.empty());
}

TEST_F(SettingsButtonTest, MusicAndSoundSwitchesFlipTheStoredSettingAndTheSprite) {
  for (const char* key : {"Mfx", "Sfx"}) {
    SCOPED_TRACE(key);
    restart();
    SettingsButton* s = makeSettings();
    // Both switches run through the same steps; this picks the fields, the method and the menu
    // button, index 3 for music and 4 for sound as in the template.
    const bool isMusic = std::string(key) == "Mfx";
    auto* image = menu[isMusic ? 3 : 4]->AddComponent<Image>();
    SpritePtr on = std::make_shared<Sprite>(nullptr, Rect{0, 0, 8, 8}, 1.f, "Test/On");
    SpritePtr off = std::make_shared<Sprite>(nullptr, Rect{0, 0, 8, 8}, 1.f, "Test/Off");
    (isMusic ? s->music : s->sound) = image;
    (isMusic ? s->musicOnSprite : s->soundOnSprite) = on;
    (isMusic ? s->musicOffSprite : s->soundOffSprite) = off;
    isMusic ? s->MusicClicked() : s->SoundClicked();
    // The setting counts the other way round: nothing stored, or 0, means on, so the first click
    // stores 1 and shows the off sprite.
    EXPECT_EQ(engine->prefs().GetInt(key), 1);
    EXPECT_EQ(image->sprite, off);
    isMusic ? s->MusicClicked() : s->SoundClicked();
    EXPECT_EQ(engine->prefs().GetInt(key), 0);
    EXPECT_EQ(image->sprite, on);
  }
}

TEST_F(SettingsButtonTest, TheCameraHidesTheSettingsButtonUntilTheCross) {
  SettingsButton* s = makeSettings();
  GameObject* shotObject = world().CreateObject("Snapshot");
  auto* shot = shotObject->AddComponent<ScreenShotScript>();
  // Any time will do here, as no file name is checked.
  shot->clock = [] { return std::tm{}; };
  s->screenShot = shot;
  // The camera is pressed again while the root is already inactive. Each press adds a listener of
  // its own, and the single cross below runs all three, which must leave the button simply shown.
  for (int i = 0; i < 3; ++i) {
    s->CamerClicked();
    EXPECT_FALSE(root->activeSelf());
    step();
  }
  EXPECT_EQ(shot->OnCrossClicked->listenerCount(), 3u);  // one subscription per capture
  EXPECT_FALSE(root->activeSelf());
  shot->CrossClicked();
  EXPECT_TRUE(root->activeSelf());
}

TEST_F(SettingsButtonTest, TheGateReopensFourTenthsAfterATapEvenWhenTheCameraHidMeanwhile) {
  const struct {
    float crossAt;  // seconds after the tap; the camera is tapped at 0.1 s
    float tapAt;
    bool accepted;
  } cases[] = {{0.2f, 0.3f, false}, {0.2f, 0.45f, true}, {0.7f, 0.75f, true}};
  // The button is hidden from 0.1 s until the cross, so a gate that counted only the time it was
  // active would fail. In the last case that would be 0.1 + 0.05 = 0.15 s by the tap at 0.75 s,
  // yet the tap has to be accepted. Every cross also comes before 1.1 s, when the snapshot would
  // stop the game's time.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "cross at " << c.crossAt << " tap at " << c.tapAt);
    restart();
    SettingsButton* s = makeSettings();
    auto* shot = world().CreateObject("Snapshot")->AddComponent<ScreenShotScript>();
    shot->clock = [] { return std::tm{}; };
    s->screenShot = shot;
    s->SettingsClicked();
    run(0.1f);
    s->CamerClicked();
    // The times in the table count from the first tap, so each run covers only what is left: 0.1
    // s, then 0.1 s, then 0.1 s for the first case.
    run(c.crossAt - 0.1f);
    shot->CrossClicked();
    run(c.tapAt - c.crossAt);
    ASSERT_TRUE(root->activeSelf());
    s->SettingsClicked();
    // The first tap opened the menu, so an accepted second one closes it and a refused one leaves
    // it open.
    EXPECT_EQ(s->menuOpen(), !c.accepted);
  }
}

// The template as built into the resources: the fly-out order, the trailing children and the
// wiring of its buttons.
class SettingsButtonTemplateTest : public PointerFixture {
 protected:
  // Places the template under the fixture's canvas and gives it one frame, so in every test below
  // its cover is already fading.
  void SetUp() override {
    PointerFixture::SetUp();
    engine->setDrawing(false);
    makeSfxObject(world());
    root = engine->scenes().Instantiate("Prefabs/SettingsButton", &canvas->transform());
    step();
  }
  GameObject* root = nullptr;
};

TEST_F(SettingsButtonTemplateTest, MenuButtonsFirstThenNextBackAndTheCover) {
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->name(), "SettingsButton");
  std::vector<std::string> names;
  for (Transform* t : root->transform().children()) names.push_back(t->gameObject().name());
  // The fly-out goes by a child's place and not by its name, so moving a button in the template
  // changes the direction and distance it flies.
  EXPECT_EQ(names, (std::vector<std::string>{"HomeButton", "RestartButton", "CameraButton", "MusicButton",
                                             "SoundButton", "NextButton", "BackButton", "BlackBg"}));
  auto* s = root->GetComponent<SettingsButton>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->nextButton.get(), &root->transform().Find("NextButton")->gameObject());
  EXPECT_EQ(s->backButton.get(), &root->transform().Find("BackButton")->gameObject());
  EXPECT_EQ(s->blackBg.get(), &root->transform().Find("BlackBg")->gameObject());
  ASSERT_NE(s->successParticles.get(), nullptr);
  // Lying inside the next button, the particles are hidden together with it.
  EXPECT_TRUE(s->successParticles->transform().IsChildOf(s->nextButton->transform()));
  ASSERT_NE(s->applaudeSound, nullptr);
  EXPECT_NE(s->nextButton->GetComponent<TransformTween>(), nullptr);
  EXPECT_EQ(s->music.get(), root->transform().Find("MusicButton")->gameObject().GetComponent<Image>());
  EXPECT_EQ(s->sound.get(), root->transform().Find("SoundButton")->gameObject().GetComponent<Image>());
  // Before the menu first opens only the settings button (and the fading cover) shows.
  for (size_t i = 0; i + 1 < names.size(); ++i)
    EXPECT_FALSE(root->transform().GetChild(i)->gameObject().activeSelf()) << names[i];
}

TEST_F(SettingsButtonTemplateTest, TheFiveButtonMenuOpensLeftAndDownAndTheBackButtonStaysOnScreen) {
  auto* s = root->GetComponent<SettingsButton>();
  s->SettingsClicked();
  run(0.3f);
  EXPECT_TRUE(s->menuOpen());
  Transform& t = root->transform();
  // The template's first two buttons fly to the left, whereas those built in code fly to the
  // right, so the direction is a setting of the object and not fixed in the script.
  EXPECT_LT(t.Find("HomeButton")->localPosition().x, -50);
  EXPECT_LT(t.Find("RestartButton")->localPosition().x, t.Find("HomeButton")->localPosition().x);
  // Starts at the settings button's own height, so the first button of the column has to be below
  // that and each later one below the one before.
  float lastY = 0;
  for (const char* name : {"CameraButton", "MusicButton", "SoundButton"}) {
    EXPECT_LT(t.Find(name)->localPosition().y, lastY) << name;
    lastY = t.Find(name)->localPosition().y;
  }
  // Every button a child taps is at least 120 canvas units across, and open they do not overlap.
  for (const char* name : {"HomeButton", "RestartButton", "CameraButton", "MusicButton", "SoundButton", "BackButton"})
    EXPECT_GE(t.Find(name)->sizeDelta().x, 120.f) << name;
  EXPECT_GE(t.sizeDelta().x, 120.f);
  // Neighbours whose centres are 120 units apart don't overlap as long as each is no wider than
  // that.
  EXPECT_GE(t.Find("HomeButton")->localPosition().x - t.Find("RestartButton")->localPosition().x, 120.f);
  EXPECT_GE(t.Find("MusicButton")->localPosition().y - t.Find("SoundButton")->localPosition().y, 120.f);
  // The back button ends below the lowest menu button and clear of the bottom 40 canvas units.
  Transform& back = *t.Find("BackButton");
  EXPECT_LT(back.localPosition().y, lastY);
  // The world position times 72 gives canvas units from the centre, and half the height leads down
  // to the lower edge. With the screen's edge at -360, the 40 units to keep clear end at -320.
  const float backBottom = back.position().y * 72 - back.sizeDelta().y / 2;
  EXPECT_GE(backBottom, -320.f);
  EXPECT_LT(backBottom, -300.f);  // the menu does use the height
}

TEST_F(SettingsButtonTemplateTest, TheFadingCoverSwallowsTapsAndOnceGoneBlocksNothing) {
  // A station's button in the middle of the screen, drawn under the settings button and its cover.
  GameObject* station = picture("StationButton", canvas, {0, 0}, {200, 200});
  // The first sibling is drawn first, so the settings button and its cover lie over the station's
  // button and get the tap before it.
  station->transform().SetSiblingIndex(0);
  int stationTaps = 0;
  station->AddComponent<Button>()->onClick->AddListener([&stationTaps] { ++stationTaps; });
  auto* s = root->GetComponent<SettingsButton>();
  // Canvas points counted from the centre of 1280 by 720, so the settings button is at (552, 272),
  // 88 units in from the top right corner.
  const Vec2 middle{0, 0}, settings{640 - 88, 360 - 88};
  // The tap counts are running totals. The two taps during the fade leave it at 0, the one at 0.6
  // s makes it 1, and the tap on the settings button must not add to it.
  const struct {
    float at;  // seconds since the template was placed; the cover fades out over the first 0.5 s
    Vec2 where;
    int stationTaps;
    bool menuOpen;
  } cases[] = {{0.1f, middle, 0, false}, {0.4f, middle, 0, false}, {0.6f, middle, 1, false}, {0.7f, settings, 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "tap at " << c.at << " s");
    while (engine->time().time() < c.at) step();
    tap(c.where);
    EXPECT_EQ(stationTaps, c.stationTaps);
    EXPECT_EQ(s->menuOpen(), c.menuOpen);
  }
}

// Confetti of several colours, one particle system each, burst from behind the next button: all
// of them are drawn before the button's own picture.
TEST_F(SettingsButtonTemplateTest, TheSuccessConfettiComeInSeveralColoursFromBehindTheNextButton) {
  auto* s = root->GetComponent<SettingsButton>();
  ASSERT_NE(s->successParticles.get(), nullptr);
  const std::vector<ParticleSystem*> confetti = s->successParticles->gameObject().GetComponents<ParticleSystem>();
  std::set<std::string> sprites;
  for (ParticleSystem* p : confetti) {
    ASSERT_NE(p->sprite, nullptr);
    sprites.insert(p->sprite->path());
  }
  EXPECT_GE(sprites.size(), 4u);
  // As many different sprites as there are systems, so no two of them share a picture.
  EXPECT_EQ(sprites.size(), confetti.size());
  s->ShowNextButton("Second", true);
  step();
  // The next button's own picture, which has to come later in the drawing order than each of the
  // confetti systems.
  Graphic* face = s->nextButton->GetComponent<Button>()->graphic();
  ASSERT_NE(face, nullptr);
  std::vector<Graphic*> order;
  // Collects the graphics in the order they would be drawn. Drawing is switched off in this
  // fixture, so the walk is made here by hand.
  walkGraphics(world(), View::current(world()), nullptr,
               [&](Graphic& g, DrawContext&, const WalkState&) { order.push_back(&g); });
  // A graphic that isn't in the walk gets the size of the list as its place. That is why the
  // button's picture is first asserted to be there; a missing confetti system then fails the
  // comparison below, as its place can't be less.
  const auto drawn = [&](Graphic* g) { return std::find(order.begin(), order.end(), g) - order.begin(); };
  ASSERT_LT(drawn(face), static_cast<long>(order.size()));
  for (ParticleSystem* p : confetti) {
    EXPECT_TRUE(p->isPlaying()) << p->sprite->path();
    EXPECT_LT(drawn(p), drawn(face)) << p->sprite->path();
  }
}

TEST_F(SettingsButtonTest, MenuButtonsOpenTheirDialogOrTheirLink) {
  // Put in before the restart, so the engine that the test goes on to use starts with it.
  settings["likeUrl"] = "https://social.example/like";
  restart();
  SettingsButton* s = makeSettings();
  GameObject* dialogsObject = world().CreateObject("Dialogs");
  // Kept inactive until both dialogs are assigned, in the same way as makeSettings does with its
  // root.
  dialogsObject->SetActive(false);
  auto* d = dialogsObject->AddComponent<DialogsScript>();
  auto panel = [&](const char* name) {
    GameObject* g = world().CreateObject(name, &dialogsObject->transform());
    g->SetActive(false);
    return g;
  };
  GameObject* home = panel("MainMenuDialog");
  GameObject* again = panel("RestartDialog");
  d->mainMenuDialog = home;
  d->restartDialog = again;
  dialogsObject->SetActive(true);
  s->dialogs = d;
  step();
  // Each row expects either a dialog or a link and leaves the other null, and the loop also checks
  // that a button with a dialog opens no link.
  const struct {
    std::function<void()> click;
    GameObject* dialog;
    const char* link;
  } cases[] = {{[s] { s->HomeClicked(); }, home, nullptr},
               {[s] { s->RestartClicked(); }, again, nullptr},
               {[s] { s->RateClicked(); }, nullptr, "https://store.example/rate"},
               {[s] { s->FBLikeClicked(); }, nullptr, "https://social.example/like"}};
  for (const auto& c : cases) {
    // The links in the trace add up over the rows, so each row compares with the count just before
    // its own click.
    const size_t links = traced("link", "url").size();
    c.click();
    if (c.dialog) {
      EXPECT_TRUE(c.dialog->activeSelf()) << c.dialog->name();
      // Closes the dialog again, so the next row doesn't start with one open.
      d->NoClicked();
    }
    const auto after = traced("link", "url");
    if (c.link) {
      ASSERT_EQ(after.size(), links + 1);
      EXPECT_EQ(after.back(), c.link);
    } else {
      EXPECT_EQ(after.size(), links);
    }
  }
}
