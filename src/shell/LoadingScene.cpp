#include "shell/LoadingScene.h"

#include <algorithm>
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
  b.field("loadingSprites", &LoadingScene::loadingSprites).required();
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
  fillTheBar(0);
  // The 4 s on this screen leave time to decode the next scene's art, so its load is instant.
  nextSceneLoads = scenes().PreloadScene(sceneToLoad());
  filesWereComing = scenes().preloadProgress() < 1.f;
  StartCoroutine(ReplaceScene());
}

void LoadingScene::fillTheBar(float dt) {
  eng::GameObject* fill = progressFill.get();
  eng::GameObject* marker = progressMarker.get();
  if (!fill || !marker) return;
  shownFor += dt;
  // Full when the next scene loads, and never ahead of its files still on their way.
  const float done = std::min({shownFor / (kShowFor + kAfterClearing), scenes().preloadProgress(), 1.f});
  const auto slide = [done](eng::GameObject& object, float from, float to) {
    eng::Vec3 at = object.transform().localPosition();
    at.x = from + (to - from) * done;
    object.transform().setLocalPosition(at);
  };
  if (!barFrom) barFrom = {fill->transform().localPosition().x, marker->transform().localPosition().x};
  slide(*fill, barFrom->first, kFillFullX);
  slide(*marker, barFrom->second, kMarkerFullX);
}

void LoadingScene::Update(float dt) { fillTheBar(dt); }

bool LoadingScene::gateIsUp() const { return world().FindObjectOfType<ParentalGate>() != nullptr; }

eng::Routine LoadingScene::ReplaceScene() {
  co_await eng::WaitForSeconds{kShowFor};
  // The coming scene's files still on their way (in the browser) hold the screen until they are
  // here; then it is asked again whether the scene loads, as the first answer could not see them.
  while (scenes().preloadProgress() < 1.f) co_await eng::NextFrame{};
  if (filesWereComing) nextSceneLoads = scenes().PreloadScene(sceneToLoad());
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
