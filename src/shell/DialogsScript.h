#pragma once
#include <functional>

#include "platform/object/Behaviour.h"

class AdsManager;

// The kinds of modal dialog a scene can show.
enum class Dialog { MainMenu = 0, Rate = 1, Exit = 2, WatchVideo = 3 };

// The scene's modal dialogs (go home, restart, exit, rate, watch a video). At most one is
// visible; while one is visible all sound output is paused. Every button closes it first.
class DialogsScript : public eng::Behaviour {
  ENG_COMPONENT(DialogsScript)
 public:
  eng::Ref<eng::GameObject> mainMenuDialog;
  eng::Ref<eng::GameObject> restartDialog;
  eng::Ref<eng::GameObject> rateDialog;
  eng::Ref<eng::GameObject> exitDialog;
  eng::Ref<eng::GameObject> watchVideoDialog;

  void Start() override;

  void ShowMainMenuDialog();
  void ShowRestartDialog();
  void ShowExitDialog();
  void ShowRateDialog();
  // Opens the watch-video dialog when the connection check passes or a fallback video is ready;
  // onSuccessEvent runs after the rewarded video.
  void ShowWatchVideoDialog(std::function<void()> onSuccessEvent);

  void HomeClicked();        // close; "MainMenuScene" through the loading scene, with an interstitial
  void RestartClicked();     // close; reload the current scene by build index
  void ExitClicked();        // close; quit the app
  void RateClicked();        // close; open this app's store page
  void WatchVideoClicked();  // close; show a rewarded video through the fallback slot
  void NoClicked();          // close
  void Pause();              // time scale 0

 private:
  void open(eng::GameObject* dialog);
  void close();
  // A request to the connectivity probe page (synchronous on the desktop, the browser's fetch in
  // the browser); `answered` gets false (after the toast "Error! Internet not Connected" through the
  // object "Toast") when no answer comes within the web client's time-out.
  void CheckInternetConnection(std::function<void(bool connected)> answered);
  bool fallbackAdAvailable() const;
  void showFallbackAd();

  eng::Ref<eng::GameObject> visibleDialog;  // the dialog shown last; not cleared on close
  std::function<void()> onVideoSuccessEvent;
  eng::Ref<AdsManager> adsManager;  // the persistent ads manager, when present
};
