/*
 * Takes the station through two phases: seasonings are dropped on the meat in turn, then the meat
 * is rubbed until it looks marinated. A trigger contact starts the held item's tween chain, and
 * the callback given to that chain, EnableNextItem, readies the next ingredient or, after the
 * last, sets canMarinate. That flag opens the gesture handlers, and IsMarinatingChicken then
 * raises the picture's alpha until DoneMarinating ends the work.
 */
#include "stations/MarinatingScene.h"

#include "interaction/Help.h"
#include "interaction/Item.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/object/TypeRegistration.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "services/Sfx.h"
#include "shell/SettingsButton.h"
#include "stations/Seasoning.h"

using eng::Vec2;
using eng::Vec3;

ENG_TYPE(MarinatingScene, Station) {
  b.field("plate", &MarinatingScene::plate);
  b.field("nextScene", &MarinatingScene::nextScene).namesScene();
  b.field("saltInPlate", &MarinatingScene::saltInPlate);
  b.field("pepperInPlate", &MarinatingScene::pepperInPlate);
  b.field("sauceInPlate", &MarinatingScene::sauceInPlate);
  b.field("marinatedChicken", &MarinatingScene::marinatedChicken);
  b.field("sauceBottlePos", &MarinatingScene::sauceBottlePos);
  b.field("ingredients", &MarinatingScene::ingredients);
  b.field("progressBar", &MarinatingScene::progressBar);
  b.field("progressBarFiller", &MarinatingScene::progressBarFiller);
  b.field("progressBarFillerItem", &MarinatingScene::progressBarFillerItem);
  b.field("saltSound", &MarinatingScene::saltSound);
  b.field("sauceSound", &MarinatingScene::sauceSound);
  b.field("marinatingSound", &MarinatingScene::marinatingSound);
  b.field("ingYPosOffset", &MarinatingScene::ingYPosOffset);
  b.field("offset", &MarinatingScene::offset);
  b.op("StartMarinatingChicken", &MarinatingScene::StartMarinatingChicken);
  b.op("StopMarinatingChicken", &MarinatingScene::StopMarinatingChicken);
  b.op("IsMarinatingChicken", &MarinatingScene::IsMarinatingChicken);
  b.op("KeepRubbingHeard", &MarinatingScene::KeepRubbingHeard);
  b.op("ShowNextButton", &MarinatingScene::ShowNextButton);
}

namespace {
constexpr float kBarWidth = 418;
constexpr float kFirstHintDelay = 0.5f, kIngredientHintDelay = 0.15f;
const Vec3 kHintStartOffset{-0.75f, -0.75f, 0}, kHintEndOffset{-0.5f, -0.75f, 0};  // world units
// Where salt and pepper land in the dish, and how long the sauce bottle waits to go home again.
constexpr float kShakerLandX = 137, kShakerLandY = 172;
constexpr float kSecondResetDelay = 1.1f;
// The rubbing hint: where the hand stands from the plate, and its slide.
const Vec3 kRubHintOffset{-205, -440, 0};
constexpr float kRubHintX = 40, kRubHintDelay = 0.5f, kRubHintLeg = 1.2f;
constexpr float kNextButtonDelay = 1;

}  // namespace

void MarinatingScene::Start() {
  Station::Start();
  // The two hundreds cancel, leaving offset * 418: at 0.15 that is 62.7 units a second, so the bar
  // covers its width in the same 6.7 s or so that the alpha takes from 0 to 1. A later change of
  // offset would alter the alpha's speed but not the bar's.
  progressOffset = offset * 100 * kBarWidth / 100;
  eng::GameObject* first = ingredients.empty() ? nullptr : ingredients.front().get();
  eng::GameObject* dish = plate.get();
  if (!first || !dish) {
    eng::Log::error("MarinatingScene needs a plate and at least one ingredient");
    return;
  }
  ShowHelp(first->transform().position(), dish->transform().position(), kHintStartOffset, kHintEndOffset,
           kFirstHintDelay);
}

void MarinatingScene::ItemReleased(Item* item) {
  Station::ItemReleased(item);
  if (eng::AudioSource* rubbing = marinatingAudio.get()) rubbing->Stop();
}

// The touched object is not looked at: the held item's name alone picks the chain, and an unknown
// name changes nothing.
void MarinatingScene::ItemOnTriggerEnter(eng::GameObject*) {
  // A held seasoning can leave and touch the meat again while its chain runs: one chain at a time.
  if (isAddingIng) return;
  Item* item = selectedItem.get();
  if (!item) return;
  const std::string& name = item->name();
  if (name == "Salt") shake(saltInPlate.get());
  else if (name == "Pepper") shake(pepperInPlate.get());
  else if (name == "BBQ Sauce") PourSauce();
  else return;
  // Holds off further contacts until EnableNextItem, called back by the chain, clears it for the
  // next seasoning.
  isAddingIng = true;
  showHelp = false;
  stopHelp();
  if (Item* still = selectedItem.get()) still->EnableDrag(false);
}

void MarinatingScene::StartMarinatingChicken() {
  if (!canMarinate) return;
  if (eng::AudioSource* rubbing = marinatingAudio.get()) {
    // Played on its own source, so the sound switch is asked here as Sfx would.
    if (Sfx::IsSoundOn(*this)) rubbing->Play();
  } else if (sfx) {
    marinatingAudio = sfx->PlaySoundEffect(marinatingSound, true);
  }
}

void MarinatingScene::KeepRubbingHeard() {
  if (!canMarinate) return;
  // Drag events repeat throughout a rub, so a source that is already playing is left alone instead
  // of being played anew each time.
  if (eng::AudioSource* rubbing = marinatingAudio.get(); rubbing && rubbing->isPlaying()) return;
  StartMarinatingChicken();
}

void MarinatingScene::StopMarinatingChicken() {
  if (!canMarinate) return;
  if (eng::AudioSource* rubbing = marinatingAudio.get()) rubbing->Stop();
}

// With dt 0.02 and offset 0.15, one call adds 0.003 to the alpha and moves the bar 1.254 units.
// The alpha is tested before it is raised, so the station finishes on the call after the one that
// made the picture opaque.
void MarinatingScene::IsMarinatingChicken() {
  if (!canMarinate) return;
  eng::Image* look = marinatedChicken.get();
  if (!look) return;
  const float a = look->alpha();
  if (a >= 1) {
    // Cleared before finishing, so later drag events stop at the guard above and the next button
    // is not scheduled twice.
    canMarinate = false;
    DoneMarinating();
    return;
  }
  const float dt = time().deltaTime();
  look->setAlpha(a + offset * dt);
  eng::GameObject* fill = progressBarFiller.get();
  // The bar stops once x reaches 0, but the alpha goes on rising and alone decides when the work
  // is done. The marker takes the same step, so it stops too.
  if (!fill || fill->transform().anchoredPosition().x >= 0) return;
  const Vec2 step{progressOffset * dt, 0};
  fill->transform().setAnchoredPosition(fill->transform().anchoredPosition() + step);
  if (eng::GameObject* marker = progressBarFillerItem.get())
    marker->transform().setAnchoredPosition(marker->transform().anchoredPosition() + step);
}

void MarinatingScene::ShowNextButton() {
  if (SettingsButton* settings = settingsButton.get()) settings->ShowNextButton(nextScene, true);
}

void MarinatingScene::shake(eng::GameObject* layer) {
  Item* item = selectedItem.get();
  eng::GameObject* dish = plate.get();
  if (!item || !dish) return;
  Seasoning::shake(
      *this, *item, dish->transform(), {kShakerLandX, kShakerLandY + ingYPosOffset},
      layer ? layer->GetComponent<eng::Graphic>() : nullptr, [this] { playSound(saltSound); },
      [this] { EnableNextItem(); });
}

void MarinatingScene::PourSauce() {
  Item* item = selectedItem.get();
  eng::GameObject* dish = plate.get();
  if (!item || !dish) return;
  eng::GameObject* layer = sauceInPlate.get();
  Seasoning::pour(
      *this, *item, dish->transform(), sauceBottlePos, layer ? &layer->transform() : nullptr, kSecondResetDelay,
      [this] { playSound(sauceSound); }, [this] { EnableNextItem(); });
}

// Called back by each seasoning chain. With three ingredients, the calls at index 0 and 1 move on
// to the next one, and the call at index 2 opens the rubbing.
void MarinatingScene::EnableNextItem() {
  stopHelp();
  isAddingIng = false;
  // The size is cast to int before 1 is subtracted, so an empty list gives -1 instead of wrapping
  // round to a huge unsigned number.
  if (currentIngNum < static_cast<int>(ingredients.size()) - 1) {
    ++currentIngNum;
    showHelp = true;
    ShowIngredientHelp();
    return;
  }
  if (eng::GameObject* bar = progressBar.get()) bar->SetActive(true);
  showHelp = true;
  canMarinate = true;
  ShowMarinatingHelp();
}

// Indexes ingredients without a range check, relying on EnableNextItem to raise currentIngNum only
// while a later entry exists.
void MarinatingScene::ShowIngredientHelp() {
  eng::GameObject* next = ingredients[currentIngNum].get();
  eng::GameObject* dish = plate.get();
  Help* hand = help.get();
  if (!next || !dish) return;
  const Vec3 at = next->transform().position();
  if (hand) hand->transform().setPosition(at);
  ShowHelp(at, dish->transform().position(), kHintStartOffset, kHintEndOffset, kIngredientHintDelay);
  Item* item = Seasoning::itemOf(*next);
  if (!item) {
    eng::Log::error("MarinatingScene: ingredient " + next->name() + " has no Item");
    return;
  }
  item->EnableDrag(true);
  item->DoAnimate(true);
  item->ResetStartPosition();
}

void MarinatingScene::ShowMarinatingHelp() {
  Help* hand = help.get();
  eng::GameObject* dish = plate.get();
  if (!hand || !dish) return;
  eng::Transform& t = hand->transform();
  // Adding local positions works only while hand and plate share a parent space. For a plate at 0,
  // 0 the hand starts at -205, -440 and slides to x 40, level because its own y is passed on.
  t.setLocalPosition(dish->transform().localPosition() + kRubHintOffset);
  hand->ShowBackNForthHelp({kRubHintX, t.localPosition().y, 0}, kRubHintDelay, kRubHintLeg);
}

void MarinatingScene::ShowHelp(Vec3 fromPos, Vec3 to, Vec3 fromOffset, Vec3 toOffset, float delay) {
  Help* hand = help.get();
  if (!hand) return;
  hand->ShowHelp(fromPos + fromOffset, Vec3{to.x + toOffset.x, to.y + toOffset.y, to.z}, delay, false);
}

void MarinatingScene::DoneMarinating() {
  if (eng::AudioSource* rubbing = marinatingAudio.get()) rubbing->Stop();
  if (eng::GameObject* fill = progressBarFiller.get()) fill->transform().setAnchoredPosition({0, 0});
  if (eng::GameObject* bar = progressBar.get()) bar->SetActive(false);
  stopHelp();
  showHelp = false;
  Invoke("ShowNextButton", kNextButtonDelay);
}

// Only items later in the order wait: with index 1 current, the item at 2 waits, while those at 0
// and 1 do not.
bool MarinatingScene::waitsForItsTurn(const Item& item) const {
  return Seasoning::turnOf(ingredients, item) > currentIngNum;
}

Item* MarinatingScene::itemInTurn() const {
  if (isAddingIng || canMarinate) return nullptr;
  return Seasoning::itemAt(ingredients, currentIngNum);
}
