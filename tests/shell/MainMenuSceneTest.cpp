/*
 * Exercises the main menu both as a bare menu assembled in code around two empty dialog panels and
 * as the built scene loaded with its neighbours. The tests step the engine to a chosen moment,
 * press the back key or call the menu's handlers, then read the result from objects, stored prefs
 * and the trace of links, sounds and music. Prefs the menu reads at its start must be stored
 * before it is built or loaded, since its first step already acts on them. Objects that outlive a
 * scene change are compared by pointer, which tells a kept object from a rebuilt one.
 */
#include "platform/audio/AudioSystem.h"
#include "platform/input/Input.h"
#include "platform/object/World.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Config.h"
#include "platform/services/Prefs.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "services/Constants.h"
#include "services/GrownUp.h"
#include "services/ParentalGate.h"
#include "shell/DialogsScript.h"
#include "shell/MainMenuScene.h"
#include "shell/PrivacyPolicyDialog.h"
#include "shell/ShellTest.h"

namespace {

// Unit of slack for timing checks: three frames are 0.05 s, so a dialog due at 2.0 s is looked for
// at 2.05 s.
constexpr double kFrame = 1.0 / 60;

// A main menu built in code, with the real dialogs behaviour and two of its panels.
class MainMenuSceneTest : public ShellTest {
 protected:
  // Returns before any frame has run, so the caller decides when the menu starts. Both panels are
  // switched off here, which makes an active panel later a sure sign that the menu opened it.
  MainMenuScene* buildMenu() {
    makeCanvas();
    makeSfx();
    eng::GameObject* dialogsObject = world().CreateObject("Dialogs");
    exitDialog = world().CreateObject("ExitDialog", &dialogsObject->transform());
    rateDialog = world().CreateObject("RateDialog", &dialogsObject->transform());
    exitDialog->SetActive(false);
    rateDialog->SetActive(false);
    auto* dialogs = dialogsObject->AddComponent<DialogsScript>();
    dialogs->exitDialog = exitDialog;
    dialogs->rateDialog = rateDialog;
    auto* menu = world().CreateObject("SceneManager")->AddComponent<MainMenuScene>();
    menu->dialogs = dialogs;
    return menu;
  }
  // Takes an absolute engine time, unlike run(), which adds seconds to the present. It stops on
  // the first frame at or past t and does nothing if that time has already gone by.
  void runUntil(double t) {
    while (engine->time().time() < t) step();
  }
  // Addresses opened so far, in the order of the trace.
  std::vector<std::string> links() const {
    std::vector<std::string> out;
    for (const auto& e : events("link")) out.push_back(e["url"].get<std::string>());
    return out;
  }

  // Set by buildMenu() and null in the tests that load the real scene, which look up its own
  // dialogs instead.
  eng::GameObject* exitDialog = nullptr;
  eng::GameObject* rateDialog = nullptr;
};

struct BackKeyCase {
  double pressedAt;
  bool showsExitDialog;
};
class MainMenuBackKeyTest : public MainMenuSceneTest, public ::testing::WithParamInterface<BackKeyCase> {};

// The cases at 3.4 s and 3.6 s sit on either side of the 3.5 s limit, and the one at 20 s shows
// that the key keeps working later. The key is only queued by pushBackKey(), so a step has to
// follow before the dialog is checked.
TEST_P(MainMenuBackKeyTest, BackKeyIsIgnoredForTheFirstThreeAndAHalfSeconds) {
  buildMenu();
  runUntil(GetParam().pressedAt);
  engine->input().pushBackKey();
  step();
  EXPECT_EQ(exitDialog->activeSelf(), GetParam().showsExitDialog);
}

INSTANTIATE_TEST_SUITE_P(Times, MainMenuBackKeyTest,
                         ::testing::Values(BackKeyCase{0.5, false}, BackKeyCase{3.4, false}, BackKeyCase{3.6, true},
                                           BackKeyCase{20, true}));

// Only the value 1 asks for the dialog; the case with 2 guards against a test for "not zero".
struct ReturnCase {
  int storedFlag;
  bool showsRateDialog;
};
class MainMenuRateDialogTest : public MainMenuSceneTest, public ::testing::WithParamInterface<ReturnCase> {};

// The first step already resets the stored flag, yet the dialog comes two seconds later, so the
// menu has to act on the value it found before the reset. The checks at 1.95 s and 2.05 s close in
// on the delay from both sides.
TEST_P(MainMenuRateDialogTest, RateDialogTwoSecondsAfterAReturnFromPlay) {
  engine->prefs().SetInt("isFromGamePlay", GetParam().storedFlag);
  buildMenu();
  step();
  EXPECT_EQ(engine->prefs().GetInt("isFromGamePlay"), 0);
  runUntil(1.95);
  EXPECT_FALSE(rateDialog->activeSelf());
  runUntil(2.0 + 3 * kFrame);
  EXPECT_EQ(rateDialog->activeSelf(), GetParam().showsRateDialog);
}

INSTANTIATE_TEST_SUITE_P(Flags, MainMenuRateDialogTest,
                         ::testing::Values(ReturnCase{0, false}, ReturnCase{1, true}, ReturnCase{2, false}));

TEST_F(MainMenuSceneTest, RateButtonClicksClosesDialogsAndOpensTheStorePage) {
  MainMenuScene* menu = buildMenu();
  step();
  menu->RateClicked();
  // "Test/button" is the click of the code-built menu; the built scenes play "Sounds/button".
  EXPECT_EQ(soundCount("Test/button"), 1);
  EXPECT_TRUE(links().empty());  // the store opens only past the grown-ups' gate
  ASSERT_TRUE(passParentalGate(world()));
  EXPECT_EQ(links(), std::vector<std::string>{engine->config().get("rateUrl")});
}

// The real main menu and selection scenes from the built resources.
class MainMenuFileTest : public MainMenuSceneTest {
 protected:
  // Runs two frames after loading so that the scene's start work is done when the test looks. It
  // returns void because ASSERT_TRUE leaves the function with a plain return.
  void load(const char* scene) {
    ASSERT_TRUE(engine->scenes().LoadSceneNow(scene));
    step(2);
  }
  // Looks the object up by tag on each call, so comparing the result with an earlier pointer shows
  // whether the music object is still the same one.
  eng::AudioSource* musicSource() {
    eng::GameObject* m = world().FindWithTag("Music");
    return m ? m->GetComponent<eng::AudioSource>() : nullptr;
  }
  // The named object must exist in the scene. Without an image or a sprite the result is empty,
  // which matches none of the expected paths.
  std::string spriteOf(const char* name) {
    auto* image = world().Find(name)->GetComponent<eng::Image>();
    return image && image->sprite ? image->sprite->path() : "";
  }
  int musicEvents(const char* op) const {
    int n = 0;
    for (const auto& e : events("music")) n += e["op"] == op;
    return n;
  }
};

// The 1.5 s of play before leaving make a restart visible: a clip started again on the return
// would be only a few frames in, far below the 1.4 s asked for. The single "play" event rules out
// a stop and a new start in between.
TEST_F(MainMenuFileTest, OneMusicObjectPlaysOnAcrossReturnsToTheMenu) {
  load("MainMenuScene");
  eng::AudioSource* music = musicSource();
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->gameObject().name(), "Music");
  EXPECT_TRUE(music->isPlaying());
  run(1.5f);
  load("SelectionScene");
  load("MainMenuScene");
  EXPECT_EQ(world().FindAllWithName("Music").size(), 1u);
  EXPECT_EQ(musicSource(), music);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_GT(music->time(), 1.4f);  // not restarted
  EXPECT_EQ(musicEvents("play"), 1);
  // The menu of the second load is a new object, so it has to pick up the source that is already
  // playing.
  EXPECT_EQ(world().Find("SceneManager")->GetComponent<MainMenuScene>()->gameMusicSource(), music);
}

// The object is looked up in the selection scene too, so it must survive there and not merely be
// found again on the menu. The second menu load must not leave a duplicate beside it.
TEST_F(MainMenuFileTest, OneAdsManagerObjectIsKeptAcrossReturns) {
  load("MainMenuScene");
  eng::GameObject* ads = world().Find("AdsManager");
  ASSERT_NE(ads, nullptr);
  EXPECT_TRUE(ads->persistent());
  load("SelectionScene");
  EXPECT_EQ(world().Find("AdsManager"), ads);
  load("MainMenuScene");
  EXPECT_EQ(world().FindAllWithName("AdsManager").size(), 1u);
  EXPECT_EQ(world().Find("AdsManager"), ads);
}

TEST_F(MainMenuFileTest, TheSceneBindsTheBackKeyToItsExitDialog) {
  // Without a stored acceptance the privacy panel would hold the back key, as the next test shows.
  engine->prefs().SetInt("PP Accepted", 1);
  load("MainMenuScene");
  // The dialog starts hidden, so it is reached through the transform of its parent rather than by
  // a search of the world.
  eng::GameObject* exit = &world().Find("Dialogs")->transform().Find("ExitDialog")->gameObject();
  runUntil(3.6);
  engine->input().pushBackKey();
  step();
  EXPECT_TRUE(exit->activeSelf());
}

TEST_F(MainMenuFileTest, OnAFirstStartTheBackKeyDoesNothingUntilThePrivacyPanelIsAccepted) {
  load("MainMenuScene");
  eng::GameObject* exit = &world().Find("Dialogs")->transform().Find("ExitDialog")->gameObject();
  eng::GameObject* panel = world().Find("PrivacyPolicyPanel");
  ASSERT_NE(panel, nullptr);
  // Past the 3.5 s wait, so the open privacy panel is all that can hold the key back. Once it is
  // accepted, the next press works with no further wait.
  runUntil(3.6);
  engine->input().pushBackKey();
  step();
  EXPECT_FALSE(exit->activeSelf());
  EXPECT_FALSE(engine->audio().paused());  // the music plays on
  panel->GetComponent<PrivacyPolicyDialog>()->AcceptClicked();
  engine->input().pushBackKey();
  step();
  EXPECT_TRUE(exit->activeSelf());
}

// The back key over the grown-ups' gate closes the gate alone: no link, no exit dialog behind it;
// the next back key opens the exit dialog as ever.
TEST_F(MainMenuFileTest, TheBackKeyClosesAnOpenGateAndNothingElse) {
  engine->prefs().SetInt("PP Accepted", 1);
  load("MainMenuScene");
  eng::GameObject* exit = &world().Find("Dialogs")->transform().Find("ExitDialog")->gameObject();
  // The menu would already answer the back key at this time, so an exit dialog that stays shut
  // shows that the gate kept the press to itself.
  runUntil(3.6);
  world().Find("SceneManager")->SendMessage("MoreGamesClicked");
  step();
  ASSERT_NE(world().FindObjectOfType<ParentalGate>(), nullptr);
  engine->input().pushBackKey();
  step();
  EXPECT_EQ(world().FindObjectOfType<ParentalGate>(), nullptr);
  EXPECT_FALSE(exit->activeSelf());
  EXPECT_TRUE(links().empty());
  engine->input().pushBackKey();
  step();
  EXPECT_TRUE(exit->activeSelf());
}

// Where the main menu was reached from decides the rate dialog: not after the splash, but after
// the selection menu (here through a station's home dialog, which loads the main menu).
struct ArrivalCase {
  // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  const char* firstScene;
  // Seconds to run after the first scene's load until the main menu is active.
  double untilMenu;
  bool showsRateDialog;
};
class MainMenuArrivalTest : public MainMenuFileTest, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(MainMenuArrivalTest, RateDialogOnlyAfterTheSelectionMenu) {
  engine->prefs().SetInt("isFromGamePlay", 1);  // left over from an earlier run of the app
  if (std::string(GetParam().firstScene) == "SplashScene") {
    load("SplashScene");
  } else {
    // This first visit uses up the leftover flag, so a rate dialog later on can only stem from the
    // selection menu loaded next.
    load("MainMenuScene");
    load("SelectionScene");
    // The loading scene reads its target from here, so it is set before that scene loads.
    Constants::sceneToLoad = "MainMenuScene";
    load("LoadingScene");
  }
  run(static_cast<float>(GetParam().untilMenu));
  ASSERT_EQ(engine->scenes().activeSceneName(), "MainMenuScene");
  eng::GameObject* rate = &world().Find("Dialogs")->transform().Find("RateDialog")->gameObject();
  // For the home dialog case the loading screen lasts about 4.05 s, and load() plus run(4.1) make
  // 4.13 s, so the menu is some 0.08 s old here. Another 1.9 s bring it to 1.98 s, just short of
  // the two seconds; the 0.2 s after that carry it past them.
  run(1.9f);
  EXPECT_FALSE(rate->activeSelf());
  run(0.2f);
  EXPECT_EQ(rate->activeSelf(), GetParam().showsRateDialog);
}

INSTANTIATE_TEST_SUITE_P(From, MainMenuArrivalTest,
                         ::testing::Values(ArrivalCase{"Splash", "SplashScene", 3.9, false},
                                           ArrivalCase{"HomeDialog", "LoadingScene", 4.1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A stored 1 means off, for "Mfx" as for "Sfx". The music object is still created, and coming back
// to the menu must not start it.
TEST_F(MainMenuFileTest, MusicSwitchedOffBeforeStartIsCreatedSilentAndStaysSilent) {
  engine->prefs().SetInt("Mfx", 1);
  load("MainMenuScene");
  load("SelectionScene");
  load("MainMenuScene");
  EXPECT_EQ(world().FindAllWithName("Music").size(), 1u);
  ASSERT_NE(musicSource(), nullptr);
  EXPECT_FALSE(musicSource()->isPlaying());
  EXPECT_EQ(musicEvents("play"), 0);
}

// Each switch is turned off alone in one case, which would expose a button that shows the other
// one's state.
struct SwitchCase {
  int mfx, sfx;
  const char* musicSprite;
  const char* soundSprite;
};
class MainMenuSwitchSpritesTest : public MainMenuFileTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(MainMenuSwitchSpritesTest, StartShowsTheStoredSwitches) {
  engine->prefs().SetInt("Mfx", GetParam().mfx);
  engine->prefs().SetInt("Sfx", GetParam().sfx);
  load("MainMenuScene");
  EXPECT_EQ(spriteOf("MusicButton"), GetParam().musicSprite);
  EXPECT_EQ(spriteOf("SoundButton"), GetParam().soundSprite);
}

INSTANTIATE_TEST_SUITE_P(Stored, MainMenuSwitchSpritesTest,
                         ::testing::Values(SwitchCase{0, 0, "Shell/Buttons/MusicOn", "Shell/Buttons/SoundOn"},
                                           SwitchCase{1, 0, "Shell/Buttons/MusicOff", "Shell/Buttons/SoundOn"},
                                           SwitchCase{0, 1, "Shell/Buttons/MusicOn", "Shell/Buttons/SoundOff"}));

TEST_F(MainMenuFileTest, MusicAndSoundButtonsFlipTheirSwitches) {
  load("MainMenuScene");
  auto* menu = world().Find("SceneManager")->GetComponent<MainMenuScene>();
  menu->MusicClicked();
  EXPECT_EQ(engine->prefs().GetInt("Mfx"), 1);
  EXPECT_EQ(spriteOf("MusicButton"), "Shell/Buttons/MusicOff");
  EXPECT_FALSE(musicSource()->isPlaying());
  // The switch takes effect before the click would sound, so this press is silent as well, and
  // three presses leave one sound.
  menu->SoundClicked();
  EXPECT_EQ(engine->prefs().GetInt("Sfx"), 1);
  EXPECT_EQ(spriteOf("SoundButton"), "Shell/Buttons/SoundOff");
  menu->MusicClicked();
  EXPECT_TRUE(musicSource()->isPlaying());
  EXPECT_EQ(soundCount("Sounds/button"), 1);  // the first press only: sound was off for the last
}

TEST_F(MainMenuFileTest, PlayLoadsTheSelectionMenuDirectly) {
  load("MainMenuScene");
  world().Find("SceneManager")->SendMessage("PlayClicked");
  // One frame is enough because no loading screen comes between the two scenes.
  step();
  EXPECT_EQ(engine->scenes().activeSceneName(), "SelectionScene");
  EXPECT_EQ(soundCount("Sounds/button"), 1);
}

TEST_F(MainMenuFileTest, MoreGamesOpensTheMakersAppList) {
  load("MainMenuScene");
  world().Find("SceneManager")->SendMessage("MoreGamesClicked");
  EXPECT_TRUE(links().empty());
  ASSERT_TRUE(passParentalGate(world()));
  EXPECT_EQ(links(), std::vector<std::string>{engine->config().get("moreGamesUrl")});
  // Passing the gate adds no click of its own to the one from the menu button.
  EXPECT_EQ(soundCount("Sounds/button"), 1);
}

}  // namespace
