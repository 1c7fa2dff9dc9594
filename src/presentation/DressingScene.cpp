/*
 * Sets the chosen dish on the table and keeps the plating scene lively until the player moves on.
 * Start reads the stored dish name and either switches on an object of this scene or takes over a
 * stack found in the world by name, then starts the lights and the repeating bounce. OnNextClick
 * prepares the table to outlive the scene, which must happen before the next one loads.
 */
#include "presentation/DressingScene.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/TypeRegistration.h"
#include "platform/object/World.h"
#include "platform/services/Motion.h"
#include "platform/services/Prefs.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "services/SceneNames.h"
#include "services/Sfx.h"
#include "shell/SettingsButton.h"

ENG_TYPE(DressingScene, eng::Behaviour) {
  b.field("table", &DressingScene::table);
  b.field("steak", &DressingScene::steak);
  b.field("chickenLeg", &DressingScene::chickenLeg);
  b.field("items", &DressingScene::items);
  b.field("lights", &DressingScene::lights);
  b.field("plateSound", &DressingScene::plateSound);
  b.field("lightsAnim", &DressingScene::lightsAnim);
  b.field("settingsButton", &DressingScene::settingsButton);
  // Start schedules the waves by this name, so the two strings must stay alike.
  b.op("AnimateItems", &DressingScene::AnimateItems);
  b.op("OnNextClick", &DressingScene::OnNextClick);
}

namespace {
constexpr float kLightsFramesPerSecond = 3;
constexpr float kFirstWave = 1;
constexpr float kWaveEvery = 5;
constexpr float kStackScale = 0.5f;
const eng::Vec2 kBurgerPlace{-30, 87};
const eng::Vec2 kSandwichPlace{-27, 87};
constexpr float kBounceFrom = 0.8f;
constexpr float kBounceSeconds = 0.5f;
constexpr float kBounceStagger = 0.1f;
}  // namespace

void DressingScene::Start() {
  // A missing settings button is only logged; the dish, lights and bounces below still start.
  if (SettingsButton* settings = settingsButton.get()) settings->ShowNextButton(SceneNames::kFinal, false);
  else eng::Log::error("DressingScene has no settings button to show the next button");
  placeDish();
  if (Sfx* player = Sfx::FindInScene(*this)) player->PlaySoundEffect(plateSound);
  if (eng::Image* image = lights.get())
    tweens().PlayFrames(*image, lightsAnim, kLightsFramesPerSecond).SetLoops(-1, eng::LoopType::PingPong);
  // Waves come at 1, 6, 11 seconds and so on.
  InvokeRepeating("AnimateItems", kFirstWave, kWaveEvery);
}

void DressingScene::placeDish() {
  // Any other stored value, an empty one included, matches no branch and leaves the plate bare.
  const std::string dish = prefs().GetString("Item");
  if (dish == "Steak") {
    if (eng::GameObject* g = steak.get()) g->SetActive(true);
  } else if (dish == "Drumstick") {
    if (eng::GameObject* g = chickenLeg.get()) g->SetActive(true);
  } else if (dish == "Burger") {
    placeStack("Burger", kBurgerPlace);
  } else if (dish == "Sandwich") {
    placeStack("Sandwich", kSandwichPlace);
  }
}

void DressingScene::placeStack(const char* name, eng::Vec2 anchoredPosition) {
  eng::GameObject* stack = world().Find(name);
  // The leg serves only to find the plate area, its parent; it stays inactive for a stack.
  eng::GameObject* leg = chickenLeg.get();
  if (!stack || !leg) {
    eng::Log::error(std::string("DressingScene has no carried-over ") + name + " or no plate area");
    return;
  }
  eng::Transform& t = stack->transform();
  // Parenting comes first, because the local scale and anchored position set next are relative to
  // the new parent.
  t.SetParent(leg->transform().parent(), true);
  t.setLocalScale({kStackScale, kStackScale, kStackScale});
  t.setAnchoredPosition(anchoredPosition);
}

void DressingScene::AnimateItems() {
  // Asked at each wave, so a changed motion setting counts from the next one.
  if (eng::ReducedMotion(prefs())) return;  // calm motion: the items stand as they are
  if (eng::GameObject* container = items.get()) BounceChildren(tweens(), container->transform());
}

void DressingScene::OnNextClick() {
  eng::GameObject* t = table.get();
  if (!t) {
    eng::Log::error("DressingScene has no table to carry over");
    return;
  }
  // Detached first, so that the table is a root of its own when it is marked to be kept.
  t->transform().SetParent(nullptr, true);
  world().DontDestroyOnLoad(t);
}

void DressingScene::BounceChildren(eng::TweenManager& tweens, eng::Transform& parent) {
  float delay = 0;
  for (eng::Transform* child : parent.children()) {
    // The fourth child starts at 0.3 s and ends at 0.8 s. A wave of six lasts 0.5 + 5 * 0.1 = 1 s,
    // well within the gap before the next.
    tweens.Scale(*child, 1, kBounceSeconds).From(kBounceFrom).SetEase(eng::Ease::OutBounce).SetDelay(delay);
    delay += kBounceStagger;
  }
}
