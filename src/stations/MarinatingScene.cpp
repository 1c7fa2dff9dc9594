#include "stations/MarinatingScene.h"

#include <functional>

#include "interaction/Help.h"
#include "interaction/Item.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/object/TypeRegistration.h"
#include "platform/time/Time.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "shell/SettingsButton.h"
#include "shell/Sfx.h"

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
  b.op("ShowNextButton", &MarinatingScene::ShowNextButton);
}

namespace {
constexpr float kBarWidth = 418;
constexpr float kFirstHintDelay = 0.5f, kIngredientHintDelay = 0.15f;
const Vec3 kHintStartOffset{-0.75f, -0.75f, 0}, kHintEndOffset{-0.5f, -0.75f, 0};  // world units
// Salt and pepper, from the contact: land, pause, tilt, then shake with two sprinkles.
constexpr float kShakerLandX = 137, kShakerLandY = 172, kLandSeconds = 0.35f, kTiltPause = 0.1f;
constexpr float kShakerAngle = 123, kShakerTurnSeconds = 0.45f;
const Vec2 kShakeOffset{-36, -23};
constexpr float kShakeLeg = 0.285f;
constexpr int kShakeLoops = 2;
constexpr float kFirstSprinkle = 0.285f, kSecondSprinkle = 0.855f, kLayerFadeSeconds = 0.55f;
// The sauce, from the contact: tilt, pour while the layer grows, then back home twice.
constexpr float kPourAngle = 134, kPourTiltSeconds = 0.65f;
constexpr float kSauceGrowDelay = 0.9f, kSauceGrowSeconds = 3.5f, kSecondResetDelay = 1.1f;
// The rubbing hint: where the hand stands from the plate, and its slide.
const Vec3 kRubHintOffset{-205, -440, 0};
constexpr float kRubHintX = 40, kRubHintDelay = 0.5f, kRubHintLeg = 1.2f;
constexpr float kNextButtonDelay = 1;

// The object's own Item, else the last one among its descendants in hierarchy order.
Item* itemOf(eng::GameObject& go) {
  if (Item* own = go.GetComponent<Item>()) return own;
  Item* last = nullptr;
  std::function<void(eng::Transform&)> walk = [&](eng::Transform& t) {
    for (eng::Transform* child : t.children()) {
      if (Item* found = child->gameObject().GetComponent<Item>()) last = found;
      walk(*child);
    }
  };
  walk(go.transform());
  return last;
}

eng::ParticleSystem* particlesOf(eng::GameObject& go) { return go.GetComponentInChildren<eng::ParticleSystem>(); }

}  // namespace

void MarinatingScene::Start() {
  Station::Start();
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

void MarinatingScene::StopMarinatingChicken() {
  if (!canMarinate) return;
  if (eng::AudioSource* rubbing = marinatingAudio.get()) rubbing->Stop();
}

void MarinatingScene::IsMarinatingChicken() {
  if (!canMarinate) return;
  eng::Image* look = marinatedChicken.get();
  if (!look) return;
  const float a = look->alpha();
  if (a >= 1) {
    canMarinate = false;
    DoneMarinating();
    return;
  }
  const float dt = time().deltaTime();
  look->setAlpha(a + offset * dt);
  eng::GameObject* fill = progressBarFiller.get();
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
  eng::Transform& t = item->transform();
  t.SetParent(&dish->transform(), true);
  const float z = t.localPosition().z;
  const Vec2 landing{kShakerLandX, kShakerLandY + ingYPosOffset}, low = landing + kShakeOffset;
  const eng::Ref<eng::ParticleSystem> particles = particlesOf(item->gameObject());
  eng::TweenManager& tw = tweens();
  // The shaking starts once the shaker has landed, paused and tilted; the layer fades in from the
  // second sprinkle, and the shaker goes home when it is in.
  const float shakeAt = kLandSeconds + kTiltPause + kShakerTurnSeconds;
  const float fadeAt = shakeAt + kSecondSprinkle, doneAt = fadeAt + kLayerFadeSeconds;
  eng::Sequence& seq = tw.CreateSequence(this);
  seq.Append(tw.LocalMove(t, {landing.x, landing.y, z}, kLandSeconds))
      .AppendInterval(kTiltPause)
      .Append(tw.RotateZ(t, kShakerAngle, kShakerTurnSeconds))
      .Append(tw.LocalMove(t, {low.x, low.y, z}, kShakeLeg).SetLoops(kShakeLoops, eng::LoopType::PingPong))
      .InsertCallback(shakeAt + kFirstSprinkle, [this, particles] { sprinkle(particles); })
      .InsertCallback(fadeAt, [this, particles] { sprinkle(particles); });
  if (eng::Graphic* fading = layer ? layer->GetComponent<eng::Graphic>() : nullptr)
    seq.Insert(fadeAt, tw.Alpha(*fading, 1, kLayerFadeSeconds));
  seq.InsertCallback(doneAt, [this, shaker = eng::Ref<Item>(item)] {
    if (Item* done = shaker.get()) done->Reset();
    EnableNextItem();
  });
}

void MarinatingScene::sprinkle(const eng::Ref<eng::ParticleSystem>& particles) {
  if (eng::ParticleSystem* p = particles.get()) p->Play();
  playSound(saltSound);
}

void MarinatingScene::PourSauce() {
  Item* item = selectedItem.get();
  eng::GameObject* dish = plate.get();
  if (!item || !dish) return;
  eng::Transform& t = item->transform();
  t.SetParent(&dish->transform(), true);
  t.setLocalPosition({sauceBottlePos.x, sauceBottlePos.y, 0});
  const eng::Ref<eng::ParticleSystem> particles = particlesOf(item->gameObject());
  const eng::Ref<Item> bottle = item;
  eng::TweenManager& tw = tweens();
  eng::Sequence& seq = tw.CreateSequence(this);
  seq.Append(tw.RotateZ(t, kPourAngle, kPourTiltSeconds)).AppendCallback([this, particles] {
    if (eng::ParticleSystem* p = particles.get()) p->Play();
    playSound(sauceSound);
  });
  seq.AppendInterval(kSauceGrowDelay);
  if (eng::GameObject* layer = sauceInPlate.get())
    seq.Append(tw.Scale(layer->transform(), Vec3{1, 1, 1}, kSauceGrowSeconds));
  else seq.AppendInterval(kSauceGrowSeconds);
  seq.AppendCallback([bottle] {
       if (Item* b = bottle.get()) b->Reset();
     })
      .AppendInterval(kSecondResetDelay)
      .AppendCallback([this, bottle] {
        if (Item* b = bottle.get()) b->Reset();
        EnableNextItem();
      });
}

void MarinatingScene::EnableNextItem() {
  stopHelp();
  isAddingIng = false;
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

void MarinatingScene::ShowIngredientHelp() {
  eng::GameObject* next = ingredients[currentIngNum].get();
  eng::GameObject* dish = plate.get();
  Help* hand = help.get();
  if (!next || !dish) return;
  const Vec3 at = next->transform().position();
  if (hand) hand->transform().setPosition(at);
  ShowHelp(at, dish->transform().position(), kHintStartOffset, kHintEndOffset, kIngredientHintDelay);
  Item* item = itemOf(*next);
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
