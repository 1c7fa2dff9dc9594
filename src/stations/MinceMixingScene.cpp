/*
 * Fills a bowl ingredient by ingredient and then turns spoon drags into stirring progress. A
 * contact picks an action by the held item's name; each action ends by calling EnableNextItem,
 * which advances currentIngNum and unlocks the following item. The spoon takes another path:
 * entering and leaving the bowl toggles isSpoonInBowl, and while it is set IsMixing adds up time,
 * moves the bar and steps the mixture picture. The last picture sends the spoon home and schedules
 * DoneMixing.
 */
#include "stations/MinceMixingScene.h"

#include <string>

#include "interaction/Help.h"
#include "interaction/Item.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/object/TypeRegistration.h"
#include "platform/object/World.h"
#include "platform/services/Resources.h"
#include "platform/time/Time.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "services/SceneNames.h"
#include "services/Sfx.h"
#include "shell/SettingsButton.h"
#include "stations/Seasoning.h"

using eng::Vec2;
using eng::Vec3;

// ChangeMixtureTexture calls DoneMixing by its text name, so that string and the op name here have
// to change together.
ENG_TYPE(MinceMixingScene, Station) {
  b.field("plate", &MinceMixingScene::plate);
  b.field("mince", &MinceMixingScene::mince);
  b.field("minceWithSpices", &MinceMixingScene::minceWithSpices);
  b.field("spoonImage", &MinceMixingScene::spoonImage);
  b.field("spoonInBowl", &MinceMixingScene::spoonInBowl);
  b.field("ingredients", &MinceMixingScene::ingredients);
  b.field("inBowlIgredients", &MinceMixingScene::inBowlIgredients);
  b.field("sauceBottlePos", &MinceMixingScene::sauceBottlePos);
  b.field("eggAnim", &MinceMixingScene::eggAnim);
  b.field("progressBar", &MinceMixingScene::progressBar);
  b.field("progressBarFiller", &MinceMixingScene::progressBarFiller);
  b.field("progressBarFillerItem", &MinceMixingScene::progressBarFillerItem);
  b.field("saltSound", &MinceMixingScene::saltSound);
  b.field("sauceSound", &MinceMixingScene::sauceSound);
  b.field("onionGarlicSound", &MinceMixingScene::onionGarlicSound);
  b.field("eggSound", &MinceMixingScene::eggSound);
  b.field("marinatingSound", &MinceMixingScene::marinatingSound);
  b.field("ingYPosOffset", &MinceMixingScene::ingYPosOffset);
  b.op("IsMixing", &MinceMixingScene::IsMixing);
  b.op("StirringRests", &MinceMixingScene::StirringRests);
  b.op("DoneMixing", &MinceMixingScene::DoneMixing);
}

namespace {
constexpr float kFirstHintDelay = 0.5f, kIngredientHintDelay = 0.15f;
const Vec3 kHintStartOffset{-0.75f, -0.75f, 0}, kHintEndOffset{-0.5f, -0.75f, 0};  // world units
// Where salt and pepper land in the dish, and how long the sauce bottle waits to go home again.
constexpr float kShakerLandX = 137, kShakerLandY = 172;
constexpr float kSecondResetDelay = 0.6f;
constexpr float kDropInSeconds = 0.5f;  // onion and garlic, until the next ingredient's turn
// Stirring: a mixing frame per 1.5 s, frames 2 to 6 by resource path; the bar in bar units a second.
constexpr float kSecondsPerMixingFrame = 1.5f;
constexpr int kLastMixingFrame = 6;
constexpr char kMixingFramePath[] = "GameImages/Burger/MinceMixingScene/Mixing Animation/";
// Going from picture 1 to 6 takes five changes of 1.5 s, about 7.5 s of stirring, in which the bar
// can travel 58.4 * 7.5 = 438 units. A change to either pace needs the other matched to it.
constexpr float kBarSpeed = 58.4f;
constexpr float kDoneDelay = 0.75f;

void setActive(const eng::Ref<eng::GameObject>& go, bool on) {
  if (eng::GameObject* g = go.get()) g->SetActive(on);
}
}  // namespace

void MinceMixingScene::Start() {
  Station::Start();
  eng::GameObject* first = ingredients.empty() ? nullptr : ingredients.front().get();
  eng::GameObject* bowl = plate.get();
  if (!first || !bowl) {
    eng::Log::error("MinceMixingScene needs a plate and at least one ingredient");
    return;
  }
  ShowHelp(first->transform().position(), bowl->transform().position(), kHintStartOffset, kHintEndOffset,
           kFirstHintDelay);
}

void MinceMixingScene::ItemReleased(Item* item) {
  Station::ItemReleased(item);
  if (eng::AudioSource* stirring = marinatingAudio.get()) stirring->Stop();
}

void MinceMixingScene::ItemOnTriggerEnter(eng::GameObject* interactWith) {
  // One drop starts one chain: an ingredient held on can touch the bowl again while it acts.
  if (isAddingIng) return;
  Item* item = selectedItem.get();
  if (!item) return;
  const std::string& name = item->name();
  // The spoon returns before isAddingIng is set and before its drag is switched off, because it
  // has to stay movable and keep sending contacts while it stirs.
  if (name == "Spoon") {
    if (interactWith && interactWith->name() == "Bowl") StartStirring();
    return;
  }
  // The bowl picture is chosen by turn, not by the item's name, so both lists must keep the same
  // order. A list that is too short gives null, and the Put and Pour methods then run without a
  // picture.
  const size_t turn = static_cast<size_t>(currentIngNum);
  eng::GameObject* inBowl = turn < inBowlIgredients.size() ? inBowlIgredients[turn].get() : nullptr;
  if (name == "Salt" || name == "Pepper") PutShaker(inBowl);
  else if (name == "BBQ Sauce") PourSauce(inBowl);
  else if (name == "Onion" || name == "Garlic") PutOnionAndGarlic(inBowl);
  else if (name == "Egg") PutEgg(inBowl);
  else return;
  isAddingIng = true;
  showHelp = false;
  stopHelp();
  // selectedItem is read again because PutEgg destroys the egg and clears the reference; the
  // earlier item pointer must not be used here.
  if (Item* still = selectedItem.get()) still->EnableDrag(false);
}

// Only pauses the work: frameCount, the picture number and the bar keep their values, so stirring
// resumes where it left off when the spoon comes back.
void MinceMixingScene::ItemOnTriggerExit(eng::GameObject* interactWith) {
  Item* item = selectedItem.get();
  if (!item || item->name() != "Spoon" || !interactWith || interactWith->name() != "Bowl") return;
  isSpoonInBowl = false;
  if (eng::Image* look = spoonImage.get()) {
    // A spoon without a held picture shows its own, never an empty one.
    look->setSprite(item->holdSprite ? item->holdSprite : item->origionalSprite);
    look->SetNativeSize();
  }
  if (eng::AudioSource* stirring = marinatingAudio.get()) stirring->Stop();
}

void MinceMixingScene::StartStirring() {
  isSpoonInBowl = true;
  keepStirringHeard();
  if (eng::Image* look = spoonImage.get(); look && spoonInBowl) look->setSprite(spoonInBowl);
}

// Can be called on every drag event: a playing loop is left alone, a silent one is started again,
// and a source is requested from Sfx only when none is held.
void MinceMixingScene::keepStirringHeard() {
  if (eng::AudioSource* stirring = marinatingAudio.get()) {
    // Played on its own source, so the sound switch is asked here as Sfx would.
    if (!stirring->isPlaying() && Sfx::IsSoundOn(*this)) stirring->Play();
  } else if (sfx) {
    marinatingAudio = sfx->PlaySoundEffect(marinatingSound, true);
  }
}

void MinceMixingScene::StirringRests() {
  if (eng::AudioSource* stirring = marinatingAudio.get()) stirring->Stop();
}

void MinceMixingScene::IsMixing() {
  if (!isSpoonInBowl) return;
  keepStirringHeard();
  // Each finger on the spoon sends its own drag: stirring follows game time, not fingers.
  const std::int64_t frame = time().frameCount();
  // With two fingers dragging in one frame, the second call returns here, so the frame's dt is
  // counted once and stirring does not run at double speed.
  if (frame == mixedInFrame) return;
  mixedInFrame = frame;
  // The limit is tested before dt is added, so the picture changes on the call after the limit is
  // reached, and the surplus is dropped. With dt 0.4 the count goes 0.4, 0.8, 1.2, 1.6; the next
  // call changes the picture and starts again at 0.4.
  if (frameCount >= kSecondsPerMixingFrame) {
    frameCount = 0;
    ChangeMixtureTexture();
  }
  const float dt = time().deltaTime();
  frameCount += dt;
  eng::GameObject* fill = progressBarFiller.get();
  // A full or missing bar ends only the bar's movement; completion depends on the picture number,
  // which was already handled above.
  if (!fill || fill->transform().anchoredPosition().x >= 0) return;
  const Vec2 step{kBarSpeed * dt, 0};
  fill->transform().setAnchoredPosition(fill->transform().anchoredPosition() + step);
  if (eng::GameObject* marker = progressBarFillerItem.get())
    marker->transform().setAnchoredPosition(marker->transform().anchoredPosition() + step);
}

// Starting from 1, the first four calls only swap the picture; the fifth reaches 6 and also runs
// the finishing steps below.
void MinceMixingScene::ChangeMixtureTexture() {
  // The spoon goes home at the last frame, so nothing should stir after it; if it does, the
  // mixing is not finished a second time.
  if (mixtureFrameNum >= kLastMixingFrame) return;
  ++mixtureFrameNum;
  if (eng::Image* mixture = minceWithSpices.get())
    mixture->setSprite(resources().sprite(kMixingFramePath + std::to_string(mixtureFrameNum)));
  if (mixtureFrameNum < kLastMixingFrame) return;
  setActive(progressBar, false);
  if (Item* spoon = selectedItem.get()) {
    spoon->EnableDrag(false);
    spoon->DoAnimate(false);
    spoon->Reset();
  }
  // Stops every effect Sfx is playing, not just the stirring loop.
  if (sfx) sfx->StopAllSoundEffect();
  Invoke("DoneMixing", kDoneDelay);
}

void MinceMixingScene::DoneMixing() {
  if (SettingsButton* settings = settingsButton.get()) settings->ShowNextButton(SceneNames::kPattyMaking, true);
}

void MinceMixingScene::PutShaker(eng::GameObject* inBowl) {
  Item* item = selectedItem.get();
  eng::GameObject* bowl = plate.get();
  if (!item || !bowl) return;
  Seasoning::shake(
      *this, *item, bowl->transform(), {kShakerLandX, kShakerLandY + ingYPosOffset},
      inBowl ? inBowl->GetComponent<eng::Graphic>() : nullptr, [this] { playSound(saltSound); },
      [this] { EnableNextItem(); });
}

void MinceMixingScene::PourSauce(eng::GameObject* inBowl) {
  Item* item = selectedItem.get();
  eng::GameObject* bowl = plate.get();
  if (!item || !bowl) return;
  Seasoning::pour(
      *this, *item, bowl->transform(), sauceBottlePos, inBowl ? &inBowl->transform() : nullptr, kSecondResetDelay,
      [this] { playSound(sauceSound); }, [this] { EnableNextItem(); });
}

void MinceMixingScene::PutOnionAndGarlic(eng::GameObject* inBowl) {
  Item* item = selectedItem.get();
  if (!item) return;
  playSound(onionGarlicSound);
  item->gameObject().SetActive(false);
  if (inBowl) inBowl->SetActive(true);
  // The turn passes after 0.5 s. The item is kept as a Ref and looked up again in the callback,
  // since a raw pointer could be stale by then.
  tweens().CreateSequence(this).AppendInterval(kDropInSeconds).AppendCallback([this, dropped = eng::Ref<Item>(item)] {
    if (Item* d = dropped.get()) d->Reset();  // home, out of sight for good
    EnableNextItem();
  });
}

// Unlike the other ingredients, the egg is destroyed, so selectedItem is cleared at once to keep
// the caller from touching it. Without a bowl picture or frames the sequence has no animation to
// wait for but still passes the turn on.
void MinceMixingScene::PutEgg(eng::GameObject* inBowl) {
  if (Item* egg = selectedItem.get()) world().Destroy(&egg->gameObject());
  selectedItem = nullptr;
  eng::TweenManager& tw = tweens();
  eng::Sequence& seq = tw.CreateSequence(this);
  if (inBowl) {
    inBowl->SetActive(true);
    if (eng::Image* cracking = inBowl->GetComponent<eng::Image>(); cracking && !eggAnim.empty())
      seq.Append(tw.PlayFrames(*cracking, eggAnim));
  }
  playSound(eggSound);
  seq.AppendCallback([this] { EnableNextItem(); });
}

// With seven ingredients, finishing index 4 just readies index 5; finishing index 5 readies index
// 6, the spoon, and in the same call shows the bar and hides the plain mince. Both therefore
// change before the spoon is picked up.
void MinceMixingScene::EnableNextItem() {
  stopHelp();
  // The cast to int makes this -1 for an empty list, so the check below returns before anything is
  // indexed.
  const int last = static_cast<int>(ingredients.size()) - 1;
  if (currentIngNum >= last) return;
  ++currentIngNum;
  showHelp = true;
  ShowIngredientHelp();
  isAddingIng = false;
  if (currentIngNum != last) return;
  setActive(progressBar, true);
  showHelp = true;
  setActive(mince, false);
}

void MinceMixingScene::ShowIngredientHelp() {
  eng::GameObject* next = ingredients[currentIngNum].get();
  eng::GameObject* bowl = plate.get();
  if (!next || !bowl) return;
  const Vec3 at = next->transform().position();
  if (Help* hand = help.get()) hand->transform().setPosition(at);
  ShowHelp(at, bowl->transform().position(), kHintStartOffset, kHintEndOffset, kIngredientHintDelay);
  Item* item = Seasoning::itemOf(*next);
  if (!item) {
    eng::Log::error("MinceMixingScene: ingredient " + next->name() + " has no Item");
    return;
  }
  item->EnableDrag(true);
  item->DoAnimate(true);
  item->ResetStartPosition();
}

void MinceMixingScene::ShowHelp(Vec3 fromPos, Vec3 to, Vec3 fromOffset, Vec3 toOffset, float delay) {
  // The spoon and the lower row lie near the bottom edge, the sauce and the egg near the right one.
  const Vec3 from = Help::startOnCanvas(fromPos + fromOffset);
  if (Help* hand = help.get()) hand->ShowHelp(from, Vec3{to.x + toOffset.x, to.y + toOffset.y, to.z}, delay, false);
}

bool MinceMixingScene::waitsForItsTurn(const Item& item) const {
  return Seasoning::turnOf(ingredients, item) > currentIngNum;
}

// The spoon stays the item in turn throughout the stirring, because its contacts do not set
// isAddingIng.
Item* MinceMixingScene::itemInTurn() const {
  if (isAddingIng) return nullptr;
  return Seasoning::itemAt(ingredients, currentIngNum);
}
