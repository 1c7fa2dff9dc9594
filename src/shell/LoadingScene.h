#pragma once
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Value.h"

namespace eng {
class Image;
}

// The loading screen's behaviour, on "SceneManager": plays the loading indicator, decodes the
// coming scene's art ahead of its load, waits 4 s, clears `Constants::showAdOnLoad`, waits 0.05 s
// and loads `Constants::sceneToLoad` ("MainMenuScene" when it is empty). When that load fails, it
// loads "SelectionScene" 1 s later. Seconds of scaled game time.
class LoadingScene : public eng::Behaviour {
  ENG_COMPONENT(LoadingScene)
 public:
  eng::Ref<eng::Image> loading;  // the loading indicator
  std::vector<eng::SpritePtr> loadingSprites;
  int frameRate = 3;  // frames a second of the indicator

  void Start() override;

 private:
  eng::Routine ReplaceScene();

  // The persistent "AdsManager" object, when present; its native ad and interstitial calls plug
  // in here with the ads work.
  eng::Ref<eng::GameObject> adsManager;
};
