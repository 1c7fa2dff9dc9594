/*
 * Shows one modal dialog at a time and carries out the answer given to it. `open` pauses the
 * sound, hides the panel shown before and remembers the new one in `visibleDialog`. The click
 * handlers first go through `close`, which undoes that and restarts game time, and then load a
 * scene, quit, open a link or show a video. The watch-video dialog has a condition, a connection
 * or a ready ad, and keeps its caller's callback for the video.
 */
#include "shell/DialogsScript.h"

#include "ads/AdsManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/net/WebClient.h"
#include "platform/object/TypeRegistration.h"
#include "platform/object/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/App.h"
#include "platform/services/Config.h"
#include "platform/time/Time.h"
#include "services/Constants.h"
#include "services/ParentalGate.h"
#include "services/SceneNames.h"
#include "services/ShowToast.h"

using namespace eng;

ENG_TYPE(DialogsScript, Behaviour) {
  b.field("mainMenuDialog", &DialogsScript::mainMenuDialog);
  b.field("restartDialog", &DialogsScript::restartDialog);
  b.field("rateDialog", &DialogsScript::rateDialog);
  b.field("exitDialog", &DialogsScript::exitDialog);
  b.field("watchVideoDialog", &DialogsScript::watchVideoDialog);
  b.op("ShowMainMenuDialog", &DialogsScript::ShowMainMenuDialog);
  b.op("ShowRestartDialog", &DialogsScript::ShowRestartDialog);
  b.op("ShowExitDialog", &DialogsScript::ShowExitDialog);
  b.op("ShowRateDialog", &DialogsScript::ShowRateDialog);
  b.op("HomeClicked", &DialogsScript::HomeClicked);
  b.op("RestartClicked", &DialogsScript::RestartClicked);
  b.op("ExitClicked", &DialogsScript::ExitClicked);
  b.op("RateClicked", &DialogsScript::RateClicked);
  b.op("WatchVideoClicked", &DialogsScript::WatchVideoClicked);
  b.op("NoClicked", &DialogsScript::NoClicked);
  b.op("Pause", &DialogsScript::Pause);
}

void DialogsScript::Start() {
  GameObject* found = world().Find("AdsManager");
  // Stays null without the manager; the watch-video dialog then depends on the connection check
  // alone.
  adsManager = found ? found->GetComponent<AdsManager>() : nullptr;
}

void DialogsScript::ShowMainMenuDialog() { open(mainMenuDialog.get()); }
void DialogsScript::ShowRestartDialog() { open(restartDialog.get()); }
void DialogsScript::ShowExitDialog() { open(exitDialog.get()); }
void DialogsScript::ShowRateDialog() { open(rateDialog.get()); }

void DialogsScript::ShowWatchVideoDialog(std::function<void()> onSuccessEvent) {
  // The connection check runs first, so its toast can appear even when a ready fallback ad then
  // lets the dialog open.
  if (!CheckInternetConnection() && !fallbackAdAvailable()) return;
  open(watchVideoDialog.get());
  // Replaces the callback of an earlier request; it stays stored until the next one, also when the
  // answer is no.
  onVideoSuccessEvent = std::move(onSuccessEvent);
}

void DialogsScript::HomeClicked() {
  close();
  // Both values must be set before the load: the loading scene reads them to pick its next scene
  // and to decide on the interstitial.
  Constants::showAdOnLoad = true;
  Constants::sceneToLoad = SceneNames::kMainMenu;
  scenes().LoadScene(SceneNames::kLoading);
}

void DialogsScript::RestartClicked() {
  close();
  scenes().LoadScene(scenes().activeSceneIndex());
}

void DialogsScript::ExitClicked() {
  close();
  app().Quit();
}

void DialogsScript::RateClicked() {
  close();
  ParentalGate::OpenLink(*this, config().get("rateUrl"));
}

void DialogsScript::WatchVideoClicked() {
  close();
  showFallbackAd();
}

void DialogsScript::NoClicked() { close(); }

void DialogsScript::Pause() { time().setTimeScale(0); }

void DialogsScript::open(GameObject* dialog) {
  // Without its panel nothing could close the dialog, so the sound is left running.
  if (!dialog) {
    Log::error(gameObject().name() + ": DialogsScript has no panel for this dialog");
    return;
  }
  audio().setPaused(true);
  // Hiding the old panel before showing the new one also covers reopening the same dialog, which
  // goes off and on again and ends visible. If the exit dialog is up when the rate dialog opens,
  // the exit panel goes.
  if (GameObject* shown = visibleDialog.get()) shown->SetActive(false);
  dialog->SetActive(true);
  visibleDialog = dialog;
}

// Works with no dialog open too: time and sound are still set running, and hiding a panel that is
// already hidden changes nothing. The main menu's rate button relies on this when it calls
// `RateClicked` directly.
void DialogsScript::close() {
  time().setTimeScale(1);
  audio().setPaused(false);
  if (GameObject* shown = visibleDialog.get()) shown->SetActive(false);
}

bool DialogsScript::CheckInternetConnection() {
  WebClient client;
  switch (client.OpenRead(config().get("connectivityProbeUrl"))) {
    case WebClient::Result::Answered:
      return true;
    case WebClient::Result::WebError: {
      GameObject* toastObject = world().Find("Toast");
      if (ShowToast* toast = toastObject ? toastObject->GetComponent<ShowToast>() : nullptr)
        toast->showToastOnUiThread("Error! Internet not Connected");
      else Log::error("no object \"Toast\" with ShowToast for the connection check's toast");
      return false;
    }
    case WebClient::Result::OtherError:
      break;
  }
  // Not a missing connection: the request itself was wrong, so no toast; the dialog stays shut.
  Log::error("connection check could not be made: " + client.error());
  return false;
}

// Without the persistent ads manager there is no video to ask about or to show.
bool DialogsScript::fallbackAdAvailable() const {
  const AdsManager* manager = adsManager.get();
  return manager && manager->IsFallbackAdAvailable();
}

void DialogsScript::showFallbackAd() {
  // Without the manager the click has just closed the dialog, and the callback does not run.
  if (AdsManager* manager = adsManager.get()) manager->ShowFallbackAd(onVideoSuccessEvent, true);
}
