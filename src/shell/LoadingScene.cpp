#include "shell/LoadingScene.h"

#include "platform/object/TypeRegistration.h"
#include "platform/object/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "shell/Constants.h"

ENG_TYPE(LoadingScene, eng::Behaviour) {
  b.field("loading", &LoadingScene::loading);
  b.field("loadingSprites", &LoadingScene::loadingSprites);
  b.field("frameRate", &LoadingScene::frameRate);
}

namespace {
constexpr float kShowFor = 4.f;
constexpr float kAfterClearing = 0.05f;
}  // namespace

void LoadingScene::Start() {
  adsManager = world().Find("AdsManager");
  if (eng::Image* image = loading.get(); image && !loadingSprites.empty())
    tweens().PlayFrames(*image, loadingSprites, static_cast<float>(frameRate)).SetLoops(-1);
  // The 4 s on this screen leave time to decode the next scene's art, so its load is instant.
  scenes().PreloadScene(Constants::sceneToLoad);
  StartCoroutine(ReplaceScene());
}

eng::Routine LoadingScene::ReplaceScene() {
  co_await eng::WaitForSeconds{kShowFor};
  Constants::showAdOnLoad = false;
  co_await eng::WaitForSeconds{kAfterClearing};
  scenes().LoadScene(Constants::sceneToLoad);
}
