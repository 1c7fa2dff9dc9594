#include "shell/LoadingScene.h"

#include <string>

#include "ads/AdsManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistration.h"
#include "platform/object/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "services/Constants.h"
#include "services/ParentalGate.h"
#include "services/SceneNames.h"

ENG_TYPE(LoadingScene, eng::Behaviour) {
  b.field("loading", &LoadingScene::loading);
  b.field("loadingSprites", &LoadingScene::loadingSprites);
  b.field("frameRate", &LoadingScene::frameRate);
  b.field("progressFill", &LoadingScene::progressFill);
  b.field("progressMarker", &LoadingScene::progressMarker);
}

namespace {
constexpr float kShowFor = 4.f;
constexpr float kAfterClearing = 0.05f;
constexpr float kBackAfterFailedLoad = 1.f;
constexpr float kFillFullX = 0;
constexpr float kMarkerFullX = 209;

// Started with no next scene set (straight from the runner), the screen leads to the main menu.
std::string sceneToLoad() {
  return Constants::sceneToLoad.empty() ? SceneNames::kMainMenu.str() : Constants::sceneToLoad;
}
}  // namespace

void LoadingScene::Start() {
  eng::GameObject* found = world().Find("AdsManager");
  adsManager = found ? found->GetComponent<AdsManager>() : nullptr;
  if (AdsManager* manager = adsManager.get()) manager->ShowNativeAd();
  if (eng::Image* image = loading.get(); image && !loadingSprites.empty())
    tweens().PlayFrames(*image, loadingSprites, static_cast<float>(frameRate)).SetLoops(-1);
  fillTheBar();
  // The 4 s on this screen leave time to decode the next scene's art, so its load is instant.
  nextSceneLoads = scenes().PreloadScene(sceneToLoad());
  StartCoroutine(ReplaceScene());
}

void LoadingScene::fillTheBar() {
  eng::GameObject* fill = progressFill.get();
  eng::GameObject* marker = progressMarker.get();
  if (!fill || !marker) return;
  // Full when the next scene loads.
  const float seconds = kShowFor + kAfterClearing;
  tweens().LocalMoveX(fill->transform(), kFillFullX, seconds);
  tweens().LocalMoveX(marker->transform(), kMarkerFullX, seconds);
}

bool LoadingScene::gateIsUp() const { return world().FindObjectOfType<ParentalGate>() != nullptr; }

eng::Routine LoadingScene::ReplaceScene() {
  co_await eng::WaitForSeconds{kShowFor};
  // A tap on the native ad opened the gate on this screen: the grown-up's answer must not vanish
  // with it, so the screen stays until the gate closes.
  while (gateIsUp()) co_await eng::NextFrame{};
  if (AdsManager* manager = adsManager.get()) {
    manager->DismissNativeAd();
    // A step whose scene cannot load leads back to the dishes: no ad for a step that never comes.
    if (Constants::showAdOnLoad && nextSceneLoads) manager->ShowAdmobInterstitial();
  }
  Constants::showAdOnLoad = false;
  co_await eng::WaitForSeconds{kAfterClearing};
  while (gateIsUp()) co_await eng::NextFrame{};  // one the interstitial's first moment opened
  scenes().LoadScene(sceneToLoad());
  // A load that works ends this screen, and this routine with it: still running, the load failed
  // (the log says why), and the child goes back to the dishes instead of waiting here for ever.
  co_await eng::WaitForSeconds{kBackAfterFailedLoad};
  scenes().LoadScene(SceneNames::kSelection);
}
