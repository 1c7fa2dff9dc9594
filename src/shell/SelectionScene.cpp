/*
 * Turns a press on a dish button into a stored dish and a scene change, and keeps the menu lively
 * meanwhile. Start shows the badges of finished dishes and begins the pops, which AnimateMenu then
 * keeps going by invoking itself. MenuButtonClicked looks its number up in the dish table, which
 * ties numbers, stored names and first scenes together.
 */
#include "shell/SelectionScene.h"

#include <array>

#include "ads/AdsManager.h"
#include "platform/core/Log.h"
#include "platform/object/TypeRegistration.h"
#include "platform/object/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Prefs.h"
#include "platform/services/Random.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "services/Constants.h"
#include "services/SceneNames.h"
#include "services/Sfx.h"
#include "shell/DialogsScript.h"

ENG_TYPE(SelectionScene, eng::Behaviour) {
  b.field("menu", &SelectionScene::menu);
  b.field("settingsButton", &SelectionScene::settingsButton);
  b.field("dialogs", &SelectionScene::dialogs);
  b.op("AnimateMenu", &SelectionScene::AnimateMenu);
  b.op("MenuButtonClicked", &SelectionScene::MenuButtonClicked);
}

namespace {
// Holds the addresses of the scene names and not copies, so the table does not depend on those
// names being built first.
const std::array<SelectionScene::Dish, 4> kDishes{{
    {1, "Steak", &SceneNames::kHammer},
    {2, "Burger", &SceneNames::kMinceMixing},
    {3, "Sandwich", &SceneNames::kChickenBreastMarinating},
    {4, "Drumstick", &SceneNames::kChickenLegMarinating},
}};
constexpr float kPopDelay = 1.f;
constexpr float kPopSeconds = 0.5f;
constexpr float kPopFromScale = 0.9f;
constexpr float kPopEvery = 2.f;
}  // namespace

const SelectionScene::Dish* SelectionScene::DishOf(int num) {
  for (const Dish& d : kDishes)
    if (d.num == num) return &d;
  return nullptr;
}

void SelectionScene::Start() {
  sfx = Sfx::FindInScene(*this);
  eng::GameObject* found = world().Find("AdsManager");
  adsManager = found ? found->GetComponent<AdsManager>() : nullptr;
  prefs().SetInt("isFromGamePlay", 1);
  if (eng::GameObject* m = menu.get()) {
    // The object name of each button is also its key in the stored values, so renaming a button
    // loses its badge.
    for (eng::Transform* dish : m->transform().children())
      if (prefs().GetInt(dish->gameObject().name()) == 1 && dish->childCount() > 0)
        dish->GetChild(0)->gameObject().SetActive(true);
  }
  AnimateMenu();
}

void SelectionScene::AnimateMenu() {
  eng::GameObject* m = menu.get();
  const int count = m ? m->transform().childCount() : 0;
  // Returning here also ends the repetition, since the next call is only arranged at the end.
  if (count == 0) return;
  int num = random().Range(0, count);
  // With a single button there is no other one to pick: it pops every time.
  while (count > 1 && num == prevNum) num = random().Range(0, count);
  prevNum = num;
  // The delay and the pop take 1.5 s together, so one pop is over before the next begins at 2 s.
  eng::Transform& dish = *m->transform().GetChild(num);
  tweens()
      .Scale(dish, eng::Vec3{1, 1, 1}, kPopSeconds)
      .From(eng::Vec3{kPopFromScale, kPopFromScale, kPopFromScale})
      .SetEase(eng::Ease::OutBounce)
      .SetDelay(kPopDelay);
  Invoke("AnimateMenu", kPopEvery);
}

void SelectionScene::MenuButtonClicked(int num) {
  const Dish* dish = DishOf(num);
  if (!dish) {
    eng::Log::error("MenuButtonClicked: no dish has the number " + std::to_string(num));
    return;
  }
  prefs().SetInt("isFromGamePlay", 1);
  prefs().SetString("Item", dish->name);
  if (Sfx* s = sfx.get()) s->PlayButtonSound();
  Constants::showAdOnLoad = true;
  // Has to be set before the loading scene is requested, as that scene goes on to the one named
  // here.
  Constants::sceneToLoad = *dish->firstScene;
  scenes().LoadScene(SceneNames::kLoading);
}
