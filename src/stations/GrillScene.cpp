/*
 * Takes the meat from plate to finished grilling as a chain of tween sequences whose callbacks
 * start the next stage. Two inputs move it on: the drop on the grill, which starts the first side,
 * and the tap on the meat, which starts the second. The progress bar's slides are also the clock
 * of each side, and GrillCooking gets the same length so that picture and sound keep pace. The
 * dragged meat and the meat on the grill are separate objects, swapped at the drop.
 */
#include "stations/GrillScene.h"

#include "interaction/Help.h"
#include "interaction/Item.h"
#include "platform/core/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/TypeRegistration.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/Constants.h"
#include "shell/SettingsButton.h"
#include "stations/GrillCooking.h"

ENG_TYPE(GrillScene, Station) {
  b.field("plate", &GrillScene::plate);
  b.field("coals", &GrillScene::coals);
  b.field("coalSprites", &GrillScene::coalSprites);
  b.field("item", &GrillScene::item);
  b.field("smoke", &GrillScene::smoke);
  b.field("roastedImage", &GrillScene::roastedImage);
  b.field("nextScene", &GrillScene::nextScene).namesScene();
  b.field("progressBar", &GrillScene::progressBar);
  b.field("progressBarFiller", &GrillScene::progressBarFiller);
  b.field("progressBarFillerItem", &GrillScene::progressBarFillerItem);
  b.field("grillSound", &GrillScene::grillSound);
  b.field("cooking", &GrillScene::cooking);
  b.op("FlipItem", &GrillScene::FlipItem);
}

namespace {
// Used twice: before the plate comes in, and again between the drop and its leaving.
constexpr float kPlateDelay = 0.5f;
constexpr float kPlateSeconds = 1;
constexpr float kPlateInX = 247;
constexpr float kPlateOutX = 800;
constexpr float kCoalFramesPerSecond = 2;
constexpr float kHintDelay = 0.5f;
constexpr float kSideSeconds = 12;
constexpr float kFillerFullX = 0;
constexpr float kMarkerFullX = 209;
// The first side leaves filler and marker at their full positions, so the second needs its own
// start: the filler covers 438 units and the marker 431 in the same 12 s.
constexpr float kSecondSideFillerX = -438;
constexpr float kSecondSideMarkerX = -222;
constexpr float kFlipSeconds = 0.3f;
const eng::Vec3 kHintStartOffset{-0.75f, -0.75f, 0};  // world units, from the plate
const eng::Vec3 kHintEndOffset{-0.5f, -0.75f, 0};     // world units, from the roasted side
const eng::Vec3 kBlinkOffset{-0.75f, -0.55f, 0};      // world units, from the meat on the grill

void setActive(const eng::Ref<eng::GameObject>& go, bool on) {
  if (eng::GameObject* g = go.get()) g->SetActive(on);
}
}  // namespace

void GrillScene::Start() {
  Station::Start();
  ShowPlate();
  // Two frames a second holds each sprite for 0.5 s; the loop count of -1 repeats the glow without
  // end.
  if (eng::Image* glow = coals.get())
    tweens().PlayFrames(*glow, coalSprites, kCoalFramesPerSecond).SetLoops(-1, eng::LoopType::PingPong);
}

void GrillScene::ShowPlate() {
  eng::GameObject* p = plate.get();
  if (!p) {
    eng::Log::error("GrillScene has no plate");
    return;
  }
  eng::TweenManager& tw = tweens();
  // The plate is in place 1.5 s after the start (0.5 waiting, 1 sliding), running a little past x
  // 247 before it settles because of OutBack. The handle is kept so that an early drop can cancel
  // both the slide and the SetupScreen call at its end.
  plateArrival = tw.CreateSequence(this)
                     .AppendInterval(kPlateDelay)
                     .Append(tw.LocalMoveX(p->transform(), kPlateInX, kPlateSeconds).SetEase(eng::Ease::OutBack))
                     .AppendCallback([this] { SetupScreen(); })
                     .handle();
}

void GrillScene::SetupScreen() {
  // Raised even if the hand, plate or roasted picture is missing; only the hint itself needs all
  // three.
  showHelp = true;
  Help* hand = help.get();
  eng::GameObject* p = plate.get();
  // Serves here only as the place the hint points to; the picture is not switched on until the
  // flip.
  eng::Image* roasted = roastedImage.get();
  if (hand && p && roasted)
    hand->ShowHelp(p->transform().position() + kHintStartOffset, roasted->transform().position() + kHintEndOffset,
                   kHintDelay);
}

void GrillScene::ItemOnTriggerEnter(eng::GameObject* interactWith) {
  if (!interactWith || interactWith->name() != "Grill") return;
  PutItemOnGrill();
  showHelp = false;
  stopHelp();
  if (Item* selected = selectedItem.get()) selected->EnableDrag(false);
}

void GrillScene::PutItemOnGrill() {
  // Taken off the plate while it was still coming in: it arrives no more, and its hint never shows.
  tweens().Kill(plateArrival);
  showHelp = false;
  stopHelp();
  // The hand's whole object goes off here, which is why ShowFlipHelp has to switch it on again
  // before the blink hint.
  if (Help* hand = help.get()) hand->gameObject().SetActive(false);
  if (Item* selected = selectedItem.get()) selected->gameObject().SetActive(false);
  setActive(item, true);
  eng::GameObject* p = plate.get();
  if (!p) return;
  eng::GameObject* filler = progressBarFiller.get();
  eng::GameObject* marker = progressBarFillerItem.get();
  // Counted from the drop, the plate is gone and grilling starts at 0.5 + 1 = 1.5 s, and the flip
  // hint comes at 13.5 s. The plate leaves from wherever it stands, which may be short of x 247
  // after an early drop.
  eng::TweenManager& tw = tweens();
  // The empty plate leaves half a second after the drop, then the first side grills.
  eng::Sequence& grilling =
      tw.CreateSequence(this)
          .AppendInterval(kPlateDelay)
          .Append(tw.LocalMoveX(p->transform(), kPlateOutX, kPlateSeconds).SetEase(eng::Ease::InBack))
          .AppendCallback([this] { StartGrilling(); });
  // The two slides are what time the side. Without either part the sequence ends at StartGrilling,
  // which logs the lack.
  if (!filler || !marker) return;
  grilling.Append(tw.LocalMoveX(filler->transform(), kFillerFullX, kSideSeconds))
      .Join(tw.LocalMoveX(marker->transform(), kMarkerFullX, kSideSeconds))
      .AppendCallback([this] { ShowFlipHelp(); });
}

void GrillScene::StartGrilling() {
  playSound(grillSound);
  if (GrillCooking* c = cooking.get()) c->FirstSide(kSideSeconds);
  setActive(progressBar, true);
  setActive(smoke, true);
  if (!progressBarFiller.get() || !progressBarFillerItem.get())
    eng::Log::error("GrillScene has no progress bar filler or marker");
}

void GrillScene::ShowFlipHelp() {
  setActive(progressBar, false);
  Help* hand = help.get();
  eng::GameObject* meat = item.get();
  if (hand && meat) {
    hand->gameObject().SetActive(true);
    hand->transform().setPosition(meat->transform().position() + kBlinkOffset);
    hand->ShowBlinkHelp(kHintDelay);
  }
  setFlipButton(true);
}

void GrillScene::FlipItem() {
  stopHelp();
  // Switched off before the flip begins, so a second tap cannot start another flip on top of this
  // one. ShowFlipHelp is what switches it on.
  setFlipButton(false);
  if (GrillCooking* c = cooking.get()) c->Flipped();
  eng::GameObject* meat = item.get();
  if (!meat) {
    eng::Log::error("GrillScene has no meat on the grill to flip");
    return;
  }
  eng::TweenManager& tw = tweens();
  // Squashed flat in 0.3 s, roasted side up, back to full height while the second side grills.
  eng::Sequence& flip = tw.CreateSequence(this)
                            .Append(tw.ScaleY(meat->transform(), 0, kFlipSeconds))
                            .AppendCallback([this] { ShowRoastedSide(); })
                            .Append(tw.ScaleY(meat->transform(), 1, kFlipSeconds));
  eng::GameObject* filler = progressBarFiller.get();
  eng::GameObject* marker = progressBarFillerItem.get();
  if (!filler || !marker) return;
  // The joined slides start together with the stretch back to full height, 0.3 s after the tap,
  // and outlast it. The callback therefore waits for the bar and comes at 0.3 + 12 = 12.3 s.
  flip.Join(tw.LocalMoveX(filler->transform(), kFillerFullX, kSideSeconds).From(kSecondSideFillerX))
      .Join(tw.LocalMoveX(marker->transform(), kMarkerFullX, kSideSeconds).From(kSecondSideMarkerX))
      .AppendCallback([this] { ShowNextButton(); });
}

// Runs at the moment the meat is squashed to zero height, so the change of picture is not seen.
// The second side's 12 s start here, together with the bar's slides.
void GrillScene::ShowRoastedSide() {
  if (eng::Image* roasted = roastedImage.get()) roasted->gameObject().SetActive(true);
  if (GrillCooking* c = cooking.get()) c->SecondSide(kSideSeconds);
  setActive(progressBar, true);
  if (!progressBarFiller.get() || !progressBarFillerItem.get())
    eng::Log::error("GrillScene has no progress bar filler or marker");
}

void GrillScene::ShowNextButton() {
  setActive(progressBar, false);
  if (GrillCooking* c = cooking.get()) c->Done();
  // SettingsButton goes to the next scene with this flag as the station left it, so it must be set
  // before the button can be tapped.
  Constants::showAdOnLoad = true;
  if (SettingsButton* settings = settingsButton.get()) settings->ShowNextButton(nextScene, true);
  else eng::Log::error("GrillScene has no settings button to show the next button");
}

void GrillScene::setFlipButton(bool on) {
  eng::GameObject* meat = item.get();
  eng::Button* button = meat ? meat->GetComponent<eng::Button>() : nullptr;
  if (button) button->interactable = on;
  else eng::Log::error("GrillScene's meat on the grill has no button");
}
