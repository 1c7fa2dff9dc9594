/*
 * Runs the hammering from the drop of the hammer to the next button. Two clocks start together in
 * SetupForHammering: the bar's 15 s slide and a strike repeated by name. They meet in
 * doneWithHammering, which the marker's slide sets and HammerMeat reads on its next call. Each
 * strike moves the hammer first and changes the steak only when the blow lands. DoneHammering then
 * puts the objects back and calls for the next button by name.
 */
#include "stations/HammerScene.h"

#include <algorithm>

#include "interaction/Help.h"
#include "interaction/Item.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/object/TypeRegistration.h"
#include "platform/services/Random.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "services/Constants.h"
#include "services/SceneNames.h"
#include "shell/SettingsButton.h"

using eng::Vec3;

ENG_TYPE(HammerScene, Station) {
  b.field("meat", &HammerScene::meat);
  b.field("hammeredMeat", &HammerScene::hammeredMeat);
  b.field("hammer", &HammerScene::hammer);
  b.field("hammer2", &HammerScene::hammer2);
  b.field("progressBar", &HammerScene::progressBar);
  b.field("progressBarFiller", &HammerScene::progressBarFiller);
  b.field("progressBarFillerItem", &HammerScene::progressBarFillerItem);
  b.field("hammerSound", &HammerScene::hammerSound);
  b.field("strikeSparkles", &HammerScene::strikeSparkles);
  // Invoke, InvokeRepeating and CancelInvoke use these names, so a renamed method needs its string
  // changed in each place.
  b.op("HammerMeat", &HammerScene::HammerMeat);
  b.op("DoneHammering", &HammerScene::DoneHammering);
  b.op("ShowNextButton", &HammerScene::ShowNextButton);
}

namespace {
constexpr float kFirstHintDelay = 0.5f;
const Vec3 kHintEndOffset{-0.5f, -0.75f, 0};  // world units from the steak
constexpr float kBarSeconds = 15, kFillerEndX = 0, kMarkerEndX = 209;
constexpr float kStrikeEvery = 1.5f;
constexpr int kStrikeXMin = 65, kStrikeXEnd = 220;  // end exclusive
constexpr float kRaiseY = 225, kRaiseAngle = -40, kRaiseSeconds = 0.55f;
constexpr float kStrikeAt = 0.65f, kStrikeXShift = -35, kStrikeY = 103, kStrikeSeconds = 0.3f;
constexpr float kAlphaPerStrike = 0.1f, kGrowthPerStrike = 0.01f;
constexpr float kDoneDelay = 0.1f, kNextButtonDelay = 1;
}  // namespace

void HammerScene::Start() {
  Station::Start();
  Help* hand = help.get();
  eng::GameObject* steak = meat.get();
  if (hand && steak)
    hand->ShowHelp(hand->transform().position(), steak->transform().position() + kHintEndOffset, kFirstHintDelay);
}

void HammerScene::ItemOnTriggerEnter(eng::GameObject*) {
  Item* item = selectedItem.get();
  // Goes by the item being dragged, not by the object touched, which is why the parameter has no
  // name.
  if (!item || item->name() != "Hammer") return;
  SetupForHammering();
  showHelp = false;
  stopHelp();
  // Looked up again after the setup, so the drag is locked only if an item is still selected.
  if (Item* still = selectedItem.get()) still->EnableDrag(false);
}

void HammerScene::SetupForHammering() {
  if (eng::GameObject* rest = hammer.get()) rest->SetActive(false);
  if (Item* item = selectedItem.get()) {
    item->EnableDrag(false);
    item->Reset();
  }
  if (eng::GameObject* striker = hammer2.get()) striker->SetActive(true);
  if (eng::GameObject* bar = progressBar.get()) bar->SetActive(true);
  eng::TweenManager& tw = tweens();
  if (eng::GameObject* filler = progressBarFiller.get()) tw.LocalMoveX(filler->transform(), kFillerEndX, kBarSeconds);
  // The marker's slide, not the filler's, carries the end signal, so the scene needs the marker
  // for the hammering to finish.
  if (eng::GameObject* marker = progressBarFillerItem.get())
    tw.CreateSequence(this).Append(tw.LocalMoveX(marker->transform(), kMarkerEndX, kBarSeconds)).AppendCallback([this] {
      doneWithHammering = true;
    });
  // The first strike comes at once. Calls at 0, 1.5 and so on to 13.5 s make ten strikes before
  // the bar is full at 15 s.
  InvokeRepeating("HammerMeat", 0, kStrikeEvery);
}

void HammerScene::HammerMeat() {
  // The flag is read only here, so a strike already under way is played out and the hammering ends
  // on a later call.
  if (doneWithHammering) {
    CancelInvoke("HammerMeat");
    Invoke("DoneHammering", kDoneDelay);
    return;
  }
  // Whole numbers from 65 to 219. With 100 the hammer rises to (100, 225) and comes down at (65,
  // 103), since the strike shifts x by -35. The strike's 0.95 s fit within the 1.5 s between
  // calls, so two never move the hammer at once.
  const float a = static_cast<float>(random().Range(kStrikeXMin, kStrikeXEnd));
  eng::GameObject* striker = hammer2.get();
  if (!striker) return;
  eng::Transform& t = striker->transform();
  eng::TweenManager& tw = tweens();
  // Up and back, then down onto the steak at 0.65 s; the blow lands at 0.95 s.
  tw.CreateSequence(this)
      .Insert(0, tw.LocalMove(t, {a, kRaiseY, 0}, kRaiseSeconds).SetEase(eng::Ease::OutSine))
      .Join(tw.RotateZ(t, kRaiseAngle, kRaiseSeconds).SetEase(eng::Ease::OutSine))
      .Insert(kStrikeAt, tw.LocalMove(t, {a + kStrikeXShift, kStrikeY, 0}, kStrikeSeconds))
      .Join(tw.RotateZ(t, 0, kStrikeSeconds))
      .AppendCallback([this] { LandBlow(); });
}

void HammerScene::LandBlow() {
  playSound(hammerSound);
  eng::GameObject* striker = hammer2.get();
  if (eng::ParticleSystem* sparkles = strikeSparkles.get(); sparkles && striker) {
    // The hammer is still at the bottom of its strike here, so its position is where the blow
    // landed.
    sparkles->transform().setLocalPosition(striker->transform().localPosition());
    sparkles->Play();
  }
  eng::Image* overlay = hammeredMeat.get();
  if (overlay) overlay->setAlpha(overlay->alpha() + kAlphaPerStrike);
  if (eng::GameObject* steak = meat.get()) {
    eng::Transform& st = steak->transform();
    // Added, not multiplied: ten blows take a scale of 1 to 1.1.
    st.setLocalScale(st.localScale() + Vec3{kGrowthPerStrike, kGrowthPerStrike, kGrowthPerStrike});
    // The raw steak fades out over the second half of the overlay's fade-in, so that once the
    // hammered picture is fully in, the raw rim no longer shows around it.
    if (eng::Image* raw = steak->GetComponent<eng::Image>(); raw && overlay)
      raw->setAlpha(std::clamp(2 * (1 - overlay->alpha()), 0.f, 1.f));
  }
}

void HammerScene::DoneHammering() {
  if (eng::GameObject* bar = progressBar.get()) bar->SetActive(false);
  if (eng::GameObject* striker = hammer2.get()) striker->SetActive(false);
  if (eng::GameObject* rest = hammer.get()) rest->SetActive(true);
  // The pause leaves the resting hammer in view for a second before the next button and its
  // applause.
  Invoke("ShowNextButton", kNextButtonDelay);
}

void HammerScene::ShowNextButton() {
  Constants::showAdOnLoad = true;
  if (SettingsButton* settings = settingsButton.get()) settings->ShowNextButton(SceneNames::kSteakMarinating, true);
}
