/*
 * Turns what the scene shows into one pose, one lean angle and short jumps, by polling every
 * frame. Start gathers the items and takes the baselines; Update runs the timers down, looks for
 * the next button's arrival, picks the pose and eases the lean. Taps and cheers only set a timer,
 * start a hop and play a sound, and the next pose choice in Update turns the timer into a face.
 * Breath, hop and lean write the figure's scale, height and rotation respectively, so they can
 * overlap without overwriting each other.
 */
#include "interaction/Mascot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "interaction/Item.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/TypeRegistration.h"
#include "platform/object/World.h"
#include "platform/services/Motion.h"
#include "platform/services/Prefs.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "services/RestReminder.h"
#include "services/Sfx.h"

ENG_TYPE(Mascot, eng::Behaviour) {
  b.field("figure", &Mascot::figure);
  b.field("face", &Mascot::face);
  b.field("arms", &Mascot::arms);
  b.field("faceIdle", &Mascot::faceIdle);
  b.field("faceWatch", &Mascot::faceWatch);
  b.field("faceCheer", &Mascot::faceCheer);
  b.field("faceYum", &Mascot::faceYum);
  b.field("faceWink", &Mascot::faceWink);
  b.field("faceYawn", &Mascot::faceYawn);
  b.field("armsDown", &Mascot::armsDown);
  b.field("armsUp", &Mascot::armsUp);
  b.field("hint", &Mascot::hint);
  b.field("nextButton", &Mascot::nextButton);
  b.field("yumWhile", &Mascot::yumWhile);
  b.field("watchWhile", &Mascot::watchWhile);
  b.field("dishes", &Mascot::dishes);
  b.field("praiseSounds", &Mascot::praiseSounds);
  b.field("tapSound", &Mascot::tapSound);
  b.field("tapCheers", &Mascot::tapCheers);
  b.field("cheerAfter", &Mascot::cheerAfter);
  b.field("startSound", &Mascot::startSound);
  b.field("hopHeight", &Mascot::hopHeight);
  b.field("leanDegrees", &Mascot::leanDegrees);
}

namespace {
constexpr float kBreathScale = 1.03f, kBreathSeconds = 1.1f;
constexpr float kCheerJump = 22;
constexpr float kLeanRate = 8;  // how fast the lean follows, per second
}  // namespace

void Mascot::Start() {
  for (Item* item : world().FindObjectsOfType<Item>()) items_.emplace_back(item);
  // Taking the present state as the baseline keeps a button that already shows at the start from
  // setting off a cheer.
  nextWasShown_ = shown(nextButton);
  reminder_ = RestReminder::Find(*this);
  show(Pose::Idle);
  if (eng::GameObject* body = figure.get()) {
    restY_ = body->transform().localPosition().y;
    if (calm()) return;
    // A slow breath: only the height swells, from the feet, so the figure stays on the ground.
    tweens()
        .ScaleY(body->transform(), kBreathScale, kBreathSeconds)
        .SetEase(eng::Ease::InOutSine)
        .SetLoops(-1, eng::LoopType::PingPong);
  }
}

bool Mascot::shown(const eng::Ref<eng::GameObject>& go) { return go && go->activeInHierarchy(); }

void Mascot::Update(float dt) {
  // The timers run down before any cheer below is started, so a new cheer keeps its full time in
  // its first frame.
  cheerLeft_ = std::max(0.f, cheerLeft_ - dt);
  winkLeft_ = std::max(0.f, winkLeft_ - dt);
  sinceStart_ += dt;
  if (cheerAfter >= 0 && !startCheered_ && sinceStart_ >= cheerAfter) {
    startCheered_ = true;
    cheer(startSound);
  }
  const bool nextShown = shown(nextButton);
  // Only the change from hidden to shown cheers; a button that hides and comes back is praised
  // again.
  if (nextShown && !nextWasShown_) cheer(praiseSound());
  nextWasShown_ = nextShown;
  const eng::GameObject* looking = watched();
  // The first match wins, while the timers run on underneath: a wink during a cheer covers it for
  // 0.6 s, then whatever is left of the cheer shows again.
  if (const RestReminder* r = reminder_.get(); r && r->showing()) show(Pose::Yawn);
  else if (winkLeft_ > 0) show(Pose::Wink);
  else if (cheerLeft_ > 0) show(Pose::Cheer);
  else if (shown(yumWhile)) show(Pose::Yum);
  else if (looking || shown(hint)) show(Pose::Watch);
  else show(Pose::Idle);
  // Leaning in toward what it watches, eased so that it never jumps.
  float toward = 0;
  if (looking) toward = looking->transform().position().x < transform().position().x ? leanDegrees : -leanDegrees;
  // Each frame closes a share of the gap: at dt 0.02 that is 16 %, so a lean from 0 toward 7 first
  // reaches 1.12 degrees. The cap at 1 stops frames longer than 0.125 s from overshooting.
  lean_ += (toward - lean_) * std::min(1.f, kLeanRate * dt);
  if (eng::GameObject* body = figure.get()) body->transform().setLocalRotation(lean_);
}

const Item* Mascot::heldItem() const {
  for (const eng::Ref<Item>& item : items_)
    if (const Item* i = item.get(); i && i->isHoldingItem) return i;
  return nullptr;
}

const eng::GameObject* Mascot::watched() const {
  if (const Item* held = heldItem()) return &held->gameObject();
  return shown(watchWhile) ? watchWhile.get() : nullptr;
}

bool Mascot::calm() const { return eng::ReducedMotion(prefs()); }

void Mascot::OnPointerDown(eng::PointerEvent&) {
  // A tap during a hop is dropped whole, sound and wink included. Under calm motion no hop ever
  // runs, so each tap is answered.
  if (hopping_) return;
  if (tapCheers) return cheer(tapSound);
  winkLeft_ = kWinkSeconds;
  hop(hopHeight);
  if (Sfx* player = Sfx::FindInScene(*this)) player->PlaySoundEffect(tapSound);
}

void Mascot::cheer(const eng::ClipPtr& sound) {
  cheerLeft_ = kCheerSeconds;
  hop(kCheerJump);
  if (Sfx* player = Sfx::FindInScene(*this); player && sound) player->PlaySoundEffect(sound);
}

eng::ClipPtr Mascot::praiseSound() const {
  if (praiseSounds.empty()) return nullptr;
  const std::string dish = prefs().GetString("Item");
  // Stops at the shorter of the two lists, so a dish without a clip of its own falls through to
  // the first clip.
  for (size_t i = 0; i < dishes.size() && i < praiseSounds.size(); ++i)
    if (dishes[i] == dish) return praiseSounds[i];
  return praiseSounds.front();
}

void Mascot::show(Pose pose) {
  pose_ = pose;
  // Indexed by the value of Pose, so this order must match the enum's.
  const eng::SpritePtr* looks[] = {&faceIdle, &faceWatch, &faceCheer, &faceYum, &faceWink, &faceYawn};
  const eng::SpritePtr& look = *looks[static_cast<int>(pose)];
  // A pose without a sprite keeps the present picture, and the comparison avoids setting the same
  // one again every frame.
  if (eng::Image* f = face.get(); f && look && f->sprite != look) f->setSprite(look);
  const eng::SpritePtr& reach = pose == Pose::Cheer || pose == Pose::Yawn ? armsUp : armsDown;
  if (eng::Image* a = arms.get(); a && reach && a->sprite != reach) a->setSprite(reach);
}

void Mascot::hop(float height) {
  eng::GameObject* body = figure.get();
  if (!body || hopping_ || calm()) return;
  hopping_ = true;
  eng::Ref<eng::GameObject> target = body;
  tweens()
      .Value(
          0, 1, kHopSeconds,
          [this, target, height](float t) {
            if (eng::GameObject* b = target.get()) {
              eng::Vec3 at = b->transform().localPosition();
              // Half a sine wave: with height 14 the figure is 14 above restY_ at t = 0.5 and back
              // down at t = 1.
              at.y = restY_ + height * std::sin(std::numbers::pi_v<float> * t);
              b->transform().setLocalPosition(at);
            }
          },
          this)
      .OnComplete([this, target] {
        if (eng::GameObject* b = target.get()) {
          eng::Vec3 at = b->transform().localPosition();
          // The exact rest height is written because the sine of a rounded pi is not quite zero.
          at.y = restY_;
          b->transform().setLocalPosition(at);
        }
        hopping_ = false;
      });
}
