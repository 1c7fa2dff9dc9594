/*
 * Drives a panel of buttons that load, show and hide ads and set test faults, and mirrors the
 * current state in text labels. Most presses go through AdsManager, while Update reads the state
 * afresh each frame, so the labels need no event from the ads. If Start can neither find nor make
 * a manager, the ad buttons do nothing and the readiness labels show "-". Rewards come back later
 * through a callback that raises the count.
 */
#include "ads/TestScript.h"

#include <iterator>

#include "ads/AdMobScript.h"
#include "ads/AdTestFault.h"
#include "ads/AdmobNativeAd.h"
#include "ads/AdsManager.h"
#include "platform/ads/HouseAdNetwork.h"
#include "platform/core/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistration.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"
#include "services/SceneNames.h"

ENG_TYPE(TestScript, eng::Behaviour) {
  b.field("adsManager", &TestScript::adsManager);
  b.field("nativeAd", &TestScript::nativeAd);
  b.field("readyLabels", &TestScript::readyLabels);
  b.field("faultLabels", &TestScript::faultLabels);
  b.field("rewardsLabel", &TestScript::rewardsLabel);
  b.op("LoadBanner", &TestScript::LoadBanner);
  b.op("ShowBanner", &TestScript::ShowBanner);
  b.op("HideBanner", &TestScript::HideBanner);
  b.op("LoadInterstitial", &TestScript::LoadInterstitial);
  b.op("ShowInterstitial", &TestScript::ShowInterstitial);
  b.op("ShowVideAd", &TestScript::ShowVideAd);
  b.op("LoadRewarded", &TestScript::LoadRewarded);
  b.op("ShowRewarded", &TestScript::ShowRewarded);
  b.op("LoadRewardedInterstitial", &TestScript::LoadRewardedInterstitial);
  b.op("ShowRewardedInterstitial", &TestScript::ShowRewardedInterstitial);
  b.op("LoadNative", &TestScript::LoadNative);
  b.op("ShowNative", &TestScript::ShowNative);
  b.op("DismissNative", &TestScript::DismissNative);
  b.op("NextFault", &TestScript::NextFault);
  b.op("OpenGame", &TestScript::OpenGame);
}

void TestScript::Start() {
  // A manager already assigned is kept; the search runs only for an empty reference.
  if (!adsManager) {
    eng::GameObject* found = AdsManager::FindOrCreate(*this);
    adsManager = found ? found->GetComponent<AdsManager>() : nullptr;
  }
  // Asks for a banner straight away, so the panel can reach "ready" for it without a press.
  if (AdsManager* m = adsManager.get()) m->RequestBanner();
}

void TestScript::Update(float) {
  const std::array<bool, 5> ready = readiness();
  // Stops at the shorter of the two lists, so a panel with three labels shows the first three
  // states and one with six leaves the sixth untouched.
  for (std::size_t i = 0; i < readyLabels.size() && i < ready.size(); ++i)
    if (eng::Text* label = readyLabels[i].get()) label->text = ready[i] ? "ready" : "-";
  // The labels read the network, so they tell what the settings asked for as well as the presses.
  if (const auto* house = dynamic_cast<const eng::HouseAdNetwork*>(&ads()))
    for (std::size_t i = 0; i < faultLabels.size() && i < std::size(eng::kAdFormats); ++i)
      if (eng::Text* label = faultLabels[i].get())
        label->text = AdTestFaults::label(house->simulation(eng::kAdFormats[i]));
  if (eng::Text* label = rewardsLabel.get()) label->text = "Rewards: " + std::to_string(rewards);
}

// The order of the answers is the order readyLabels must have: banner, interstitial, rewarded
// video, the state IsAdLoaded gives, native. It differs from a setting by name: moving one entry
// moves its label's meaning.
std::array<bool, 5> TestScript::readiness() const {
  const AdsManager* m = adsManager.get();
  const AdMobScript* a = m ? m->admob.get() : nullptr;
  // An empty initialiser makes all five entries false.
  if (!a) return {};
  return {a->IsBannerLoaded(), a->IsInterLoaded(), a->IsVideoAdLoaded(), a->IsAdLoaded(), a->IsNativeAdLoaded()};
}

void TestScript::LoadBanner() {
  if (AdsManager* m = adsManager.get()) m->RequestBanner();
}

void TestScript::ShowBanner() {
  if (AdsManager* m = adsManager.get()) m->ShowBanner();
}

void TestScript::HideBanner() {
  if (AdsManager* m = adsManager.get()) m->HideBanner();
}

void TestScript::LoadInterstitial() {
  if (AdsManager* m = adsManager.get()) m->RequestAdmobInterstitial();
}

void TestScript::ShowInterstitial() {
  if (AdsManager* m = adsManager.get()) m->ShowAdmobInterstitial();
}

void TestScript::ShowVideAd() {
  // Goes straight to the fallback slot and hands over no callback, so a success reported from
  // there would run whichever one the manager last stored.
  if (AdsManager* m = adsManager.get()) m->ShowFallbackAd(&gameObject(), true);
}

void TestScript::LoadRewarded() {
  if (AdsManager* m = adsManager.get()) m->RequestVideoAd();
}

// The manager keeps the callback after this scene ends: it checks the panel is still there.
std::function<void()> TestScript::rewardCounter() {
  return [self = eng::Ref<TestScript>(this)] {
    // Adds one per run, and the manager keeps the callback after use, so a second reward without a
    // new callback is counted as well.
    if (TestScript* s = self.get()) ++s->rewards;
  };
}

void TestScript::ShowRewarded() {
  // Leaves showToast at its default of true, so a press with no video from either source gives the
  // toast and a new request.
  if (AdsManager* m = adsManager.get()) m->ShowRewardedVideoAd(rewardCounter());
}

void TestScript::LoadRewardedInterstitial() {
  // The manager has no call for requesting this format, so the press reaches through it to
  // AdMobScript.
  if (AdsManager* m = adsManager.get())
    if (AdMobScript* a = m->admob.get()) a->RequestRewardedInter();
}

void TestScript::ShowRewardedInterstitial() {
  if (AdsManager* m = adsManager.get()) m->ShowAdmobRewardedInterstitial(rewardCounter());
}

void TestScript::LoadNative() {
  if (AdsManager* m = adsManager.get()) m->RequestNativeAd();
}

void TestScript::ShowNative() {
  AdsManager* m = adsManager.get();
  if (!m) return;
  // A show without an ad, or a dismiss, hides the panel for the rest of a scene; here it comes back.
  if (AdmobNativeAd* panel = nativeAd.get()) {
    // The component's own object is switched on, but the inner nativeAdPanel is switched off, so
    // the previous ad's contents stay hidden until fillAndShow has put the new ones in. It must
    // happen before ShowNativeAd, which may then use the panel.
    panel->gameObject().SetActive(true);
    if (eng::GameObject* shown = panel->nativeAdPanel.get()) shown->SetActive(false);
  }
  m->ShowNativeAd();
}

void TestScript::DismissNative() {
  if (AdsManager* m = adsManager.get()) m->DismissNativeAd();
}

void TestScript::NextFault(const std::string& format) {
  // Both lookups can come back empty: the name may match no format, and the cast gives null when
  // the ads come from a network other than the house one. Either way the press changes nothing but
  // the log.
  const std::optional<eng::AdFormat> named = AdTestFaults::formatNamed(format);
  auto* house = dynamic_cast<eng::HouseAdNetwork*>(&ads());
  if (!named || !house) {
    eng::Log::warn("the ad test panel cannot put a fault on \"" + format + "\" of this network");
    return;
  }
  // The step starts from the simulation in force, not from a count kept here, so a fault from the
  // settings is continued: no fill goes on to failure. A format set to fill 40% counts as none and
  // goes to slow, which replaces the partial fill.
  house->setSimulation(*named,
                       AdTestFaults::simulation(AdTestFaults::next(AdTestFaults::of(house->simulation(*named)))));
}

// The manager is kept across loads, so its scene listener still runs when the menu has loaded, and
// a reward callback may outlive this panel.
void TestScript::OpenGame() { scenes().LoadScene(SceneNames::kMainMenu); }
