#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Value.h"

class AdsManager;

namespace eng {
class Image;
}

// The loading screen's behaviour, on "SceneManager": shows the native ad, plays the loading
// indicator, decodes the coming scene's art ahead of its load, waits 4 s, withdraws the native ad,
// shows a loaded interstitial when `Constants::showAdOnLoad` asks for one, clears the flag, waits 0.05 s and loads
// `Constants::sceneToLoad` ("MainMenuScene" when it is empty). When that load fails, it loads
// "SelectionScene" 1 s later, and no interstitial came before it. While it waits, a bar under the indicator fills over
// the whole wait (`progressFill` slides to local x 0, `progressMarker` to local x 209), so the child sees it getting
// there. Where the coming scene's files are still on their way (the browser), the bar goes no
// further than they have come and the screen stays until they are all here. A parental gate open on this screen (a tap
// on the native ad) holds the screen, bar full, until it closes. Seconds of scaled game time.
class LoadingScene : public eng::Behaviour {
  ENG_COMPONENT(LoadingScene)
 public:
  eng::Ref<eng::Image> loading;  // the loading indicator
  std::vector<eng::SpritePtr> loadingSprites;
  int frameRate = 3;                                       // frames a second of the indicator
  eng::Ref<eng::GameObject> progressFill, progressMarker;  // the bar's fill and the marker riding on it

  void Start() override;
  void Update(float dt) override;

 private:
  eng::Routine ReplaceScene();
  void fillTheBar(float dt);  // dt: seconds of game time since the last call
  bool gateIsUp() const;

  // The persistent ads manager, when present: the native ad, then the interstitial when one was asked for.
  eng::Ref<AdsManager> adsManager;
  bool nextSceneLoads = true;                      // its file reads; one that does not gets no interstitial before it
  bool filesWereComing = false;  // the scene's files were on their way when it was first asked about
  float shownFor = 0;                              // seconds of game time on this screen
  std::optional<std::pair<float, float>> barFrom;  // local x of the fill and the marker at the start
};
