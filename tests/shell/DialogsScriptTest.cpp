/*
 * Checks which dialog panel is on screen and what opening and closing do to sound, time and scene
 * loading. makeDialogs() builds the script with its hidden panels and steps once to start it; the
 * tests then call the Show and Clicked methods directly and read the result through shown() and
 * the traced events. Scene target and ad request travel in the static Constants, which outlive a
 * test, so SetUp resets them.
 */
#include <functional>

#include "platform/audio/AudioSystem.h"
#include "platform/net/LoopbackServer.h"
#include "platform/services/App.h"
#include "platform/time/Time.h"
#include "services/Constants.h"
#include "services/ShowToast.h"
#include "shell/DialogsScript.h"
#include "shell/OwnResourcesTest.h"

using namespace eng;

class DialogsScriptTest : public OwnResourcesTest {
 protected:
  void SetUp() override {
    OwnResourcesTest::SetUp();
    Constants::showAdOnLoad = false;
    Constants::sceneToLoad.clear();
  }
  // "Dialogs" with its five hidden panels, started.
  DialogsScript* makeDialogs() {
    GameObject* root = world().CreateObject("Dialogs");
    auto* d = root->AddComponent<DialogsScript>();
    auto panel = [&](const char* name) {
      GameObject* g = world().CreateObject(name, &root->transform());
      g->SetActive(false);
      panels.push_back(g);
      return g;
    };
    // A test may build the dialogs again after a scene load or a restart; the pointers from the
    // earlier build must not be read any more.
    panels.clear();
    d->mainMenuDialog = panel("MainMenuDialog");
    d->restartDialog = panel("RestartDialog");
    d->rateDialog = panel("RateDialog");
    d->exitDialog = panel("ExitDialog");
    d->watchVideoDialog = panel("WatchVideoDialog");
    step();
    return d;
  }
  // Names of the panels shown now.
  std::vector<std::string> shown() const {
    std::vector<std::string> out;
    // Goes by each panel's own flag, in the order the panels were made, so the state of the parent
    // plays no part.
    for (GameObject* p : panels)
      if (p->activeSelf()) out.push_back(p->name());
    return out;
  }
  // The address goes into the settings before the restart so that the engine comes up with it.
  // Call this before makeDialogs().
  void useProbe(const std::string& url) {
    settings["connectivityProbeUrl"] = url;
    restart();
  }
  bool soundPaused() { return engine->audio().paused(); }
  std::vector<GameObject*> panels;
};

TEST_F(DialogsScriptTest, OneDialogAtATimeWithTheSoundPausedWhileItShows) {
  DialogsScript* d = makeDialogs();
  const std::vector<std::pair<std::function<void()>, std::string>> openers = {
      {[d] { d->ShowMainMenuDialog(); }, "MainMenuDialog"},
      {[d] { d->ShowRestartDialog(); }, "RestartDialog"},
      {[d] { d->ShowExitDialog(); }, "ExitDialog"},
      {[d] { d->ShowRateDialog(); }, "RateDialog"}};
  EXPECT_TRUE(shown().empty());
  // Nothing is closed between the openers: each has to hide the dialog before it, while the sound
  // stays paused throughout.
  for (const auto& [open, name] : openers) {
    open();
    EXPECT_EQ(shown(), std::vector<std::string>{name});
    EXPECT_TRUE(soundPaused());
  }
  d->NoClicked();
  EXPECT_TRUE(shown().empty());
  EXPECT_FALSE(soundPaused());
  d->NoClicked();  // nothing visible: closing again changes nothing
  EXPECT_TRUE(shown().empty());
  EXPECT_FALSE(soundPaused());
}

TEST_F(DialogsScriptTest, EveryButtonClosesTheDialogAndRestoresTimeAndSound) {
  const std::vector<std::pair<const char*, std::function<void(DialogsScript&)>>> buttons = {
      {"Home", [](DialogsScript& d) { d.HomeClicked(); }},
      {"Restart", [](DialogsScript& d) { d.RestartClicked(); }},
      {"Exit", [](DialogsScript& d) { d.ExitClicked(); }},
      {"Rate", [](DialogsScript& d) { d.RateClicked(); }},
      {"WatchVideo", [](DialogsScript& d) { d.WatchVideoClicked(); }},
      {"No", [](DialogsScript& d) { d.NoClicked(); }}};
  for (const auto& [name, click] : buttons) {
    SCOPED_TRACE(name);
    // Home and Restart ask for a scene load, so each pass begins in a newly loaded scene with new
    // dialogs, and the step at its end lets the request go through first.
    ASSERT_TRUE(engine->scenes().LoadSceneNow("Second"));
    DialogsScript* d = makeDialogs();
    d->ShowRateDialog();
    // Puts the time scale at 0, so that the 1 checked after the click can only come from the
    // button.
    d->Pause();
    EXPECT_EQ(engine->time().timeScale(), 0.f);
    click(*d);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(engine->time().timeScale(), 1.f);
    EXPECT_FALSE(soundPaused());
    step();
  }
  // Taken over all six passes: one link, from Rate, and one request to quit, from Exit.
  EXPECT_EQ(traced("link", "url"), std::vector<std::string>{"https://store.example/rate"});
  EXPECT_EQ(events("quit").size(), 1u);
  EXPECT_TRUE(engine->app().quitRequested());
}

TEST_F(DialogsScriptTest, HomeGoesThroughTheLoadingScreenAskingForAnInterstitial) {
  ASSERT_TRUE(engine->scenes().LoadSceneNow("Second"));
  DialogsScript* d = makeDialogs();
  d->ShowMainMenuDialog();
  d->HomeClicked();
  step();
  // The menu itself is not loaded yet. Its name waits in sceneToLoad while the loading scene comes
  // up.
  EXPECT_EQ(traced("scene", "name"), (std::vector<std::string>{"Second", "LoadingScene"}));
  EXPECT_TRUE(Constants::showAdOnLoad);
  EXPECT_EQ(Constants::sceneToLoad, "MainMenuScene");
}

TEST_F(DialogsScriptTest, RestartReloadsTheSceneByItsBuildIndexWithoutAnAd) {
  ASSERT_TRUE(engine->scenes().LoadSceneNow("Second"));
  DialogsScript* d = makeDialogs();
  d->ShowRestartDialog();
  d->RestartClicked();
  step();
  // The first entry is the load at the top of the test and the second is the restart. No loading
  // screen comes between them, so the flag and the target stay as SetUp left them.
  EXPECT_EQ(traced("scene", "name"), (std::vector<std::string>{"Second", "Second"}));
  EXPECT_FALSE(Constants::showAdOnLoad);
  EXPECT_EQ(Constants::sceneToLoad, "");
}

TEST_F(DialogsScriptTest, WatchVideoOpensWhenTheProbeAnswers) {
  LoopbackServer server(LoopbackServer::Mode::Answering);
  useProbe(server.url());
  DialogsScript* d = makeDialogs();
  // Left open on purpose, so the next check also shows that the video dialog takes its place.
  d->ShowExitDialog();
  bool rewarded = false;
  d->ShowWatchVideoDialog([&] { rewarded = true; });
  EXPECT_EQ(shown(), std::vector<std::string>{"WatchVideoDialog"});
  EXPECT_TRUE(soundPaused());
  // No ads facade in the scene: confirming closes the dialog and shows no video.
  d->WatchVideoClicked();
  EXPECT_TRUE(shown().empty());
  EXPECT_FALSE(rewarded);
  EXPECT_TRUE(events("toast").empty());
}

TEST_F(DialogsScriptTest, WithoutAnAnswerTheToastSaysSoAndNothingOpens) {
  // Nothing listens on a closed port, so this request can be made but gets no answer, unlike the
  // unknown scheme in the next test.
  useProbe("http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()) + "/");
  GameObject* toastObject = world().CreateObject("Toast");
  toastObject->AddComponent<ShowToast>();
  DialogsScript* d = makeDialogs();
  d->ShowWatchVideoDialog([] {});
  EXPECT_TRUE(shown().empty());
  EXPECT_FALSE(soundPaused());
  EXPECT_EQ(traced("toast", "text"), std::vector<std::string>{"Error! Internet not Connected"});
}

TEST_F(DialogsScriptTest, AMissingToastObjectOrAnUnusableAddressOnlyLogs) {
  useProbe("http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()) + "/");
  DialogsScript* d = makeDialogs();
  d->ShowWatchVideoDialog([] {});
  EXPECT_TRUE(shown().empty());
  // With no such object in the scene, the failed check leaves only a log line with the name that
  // was looked for.
  EXPECT_TRUE(loggedContaining(Log::Level::Error, "\"Toast\""));

  // A request that cannot be made is no missing connection: no toast, and the dialog stays shut.
  useProbe("nosuchscheme://nowhere/");
  GameObject* toastObject = world().CreateObject("Toast");
  toastObject->AddComponent<ShowToast>();
  d = makeDialogs();
  d->ShowWatchVideoDialog([] {});
  EXPECT_TRUE(shown().empty());
  EXPECT_TRUE(events("toast").empty());
  EXPECT_TRUE(loggedContaining(Log::Level::Error, "connection check could not be made"));
}

TEST_F(DialogsScriptTest, ADialogWithoutItsPanelOpensNothingAndLeavesTheSoundOn) {
  DialogsScript* d = makeDialogs();
  // A full open and close comes first, so the missing panel is tried on a script that has already
  // paused and resumed the sound.
  d->ShowExitDialog();
  d->NoClicked();
  d->rateDialog = nullptr;
  d->ShowRateDialog();
  EXPECT_TRUE(shown().empty());
  EXPECT_FALSE(soundPaused());
  EXPECT_TRUE(loggedContaining(Log::Level::Error, "no panel"));
}
