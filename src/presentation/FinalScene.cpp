/*
 * Shows the finished table with its menu and offers a rating. Awake first strips the settings
 * column down to the controls this scene still needs; Start then fits the carried-over table into
 * the layout and schedules the menu's bounce and the rating dialog. The click handlers mostly pass
 * on to the settings button, whose absence makes them do nothing there.
 */
#include "presentation/FinalScene.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/core/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/TypeRegistration.h"
#include "platform/object/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Motion.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Image.h"
#include "presentation/DressingScene.h"
#include "services/SceneNames.h"
#include "services/Sfx.h"
#include "shell/DialogsScript.h"
#include "shell/SettingsButton.h"

ENG_TYPE(FinalScene, eng::Behaviour) {
  b.field("refTable", &FinalScene::refTable);
  b.field("menu", &FinalScene::menu);
  b.field("dialogs", &FinalScene::dialogs);
  b.field("settingsButton", &FinalScene::settingsButton);
  b.op("SetupTable", &FinalScene::SetupTable);
  // Start schedules AnimateMenu and ShowRateDialog by these names, so the strings must stay alike.
  b.op("AnimateMenu", &FinalScene::AnimateMenu);
  b.op("ShowRateDialog", &FinalScene::ShowRateDialog);
  b.op("HomeClicked", &FinalScene::HomeClicked);
  b.op("RateClicked", &FinalScene::RateClicked);
  b.op("FBLikeClicked", &FinalScene::FBLikeClicked);
  b.op("CameraClicked", &FinalScene::CameraClicked);
}

namespace {
constexpr float kFirstWave = 3;
constexpr float kWaveEvery = 3;
constexpr float kRateDelay = 2;
constexpr int kTableSiblingIndex = 2;
}  // namespace

// Home, rate, camera and like are the column's own, and a restart would reload the table without
// the dish that the plating scene carried in.
void FinalScene::Awake() {
  SettingsButton* s = settingsButton.get();
  if (!s) return;
  const auto objectOf = [](eng::Image* image) { return image ? &image->gameObject() : nullptr; };
  // Entries may be null; they match no child and so do no harm in the search below.
  const std::array<eng::GameObject*, 5> kept{objectOf(s->music.get()), objectOf(s->sound.get()), s->nextButton.get(),
                                             s->backButton.get(), s->blackBg.get()};
  // Only direct children are compared, so a kept object must sit directly under the settings
  // button: one nested deeper would go with its parent. The destroy takes effect at the end of the
  // frame, so the list can be walked meanwhile.
  for (eng::Transform* child : s->transform().children())
    if (std::find(kept.begin(), kept.end(), &child->gameObject()) == kept.end()) world().Destroy(&child->gameObject());
}

void FinalScene::Start() {
  sfx = Sfx::FindInScene(*this);
  SetupTable();
  prefs().SetInt("isFromGamePlay", 0);
  InvokeRepeating("AnimateMenu", kFirstWave, kWaveEvery);
  // The dialog comes at 2 s, before the menu's first wave at 3 s.
  Invoke("ShowRateDialog", kRateDelay);
}

void FinalScene::SetupTable() {
  // The dish's name is itself the key: after a burger, "Burger" holds 1. This stands before the
  // table check, so the dish is recorded even when no table was carried over.
  prefs().SetInt(prefs().GetString("Item"), 1);
  eng::GameObject* table = world().Find("Table");
  eng::GameObject* place = refTable.get();
  if (!table || !place) {
    eng::Log::error("FinalScene has no carried-over Table or no refTable");
    return;
  }
  eng::Transform& t = table->transform();
  const eng::Transform& ref = place->transform();
  t.SetParent(ref.parent(), true);
  // Index 2 makes the table the third child of its new parent.
  t.SetSiblingIndex(kTableSiblingIndex);
  // The anchors go before the position, because an anchored position is measured from them.
  // refTable lends its parent, anchors and position; its size and scale are not copied.
  t.setAnchors(ref.anchorMin(), ref.anchorMax());
  t.setAnchoredPosition(ref.anchoredPosition());
}

// The items that bounce are the children of the menu's first child, not those of the menu itself,
// hence the childCount test before GetChild(0).
void FinalScene::AnimateMenu() {
  eng::GameObject* m = menu.get();
  // Calm motion keeps the column still; the waves still come at their times.
  if (m && m->transform().childCount() > 0 && !eng::ReducedMotion(prefs()))
    DressingScene::BounceChildren(tweens(), *m->transform().GetChild(0));
}

void FinalScene::ShowRateDialog() {
  if (DialogsScript* d = dialogs.get()) d->ShowRateDialog();
  else eng::Log::error("FinalScene has no dialogs for the rating dialog");
}

void FinalScene::HomeClicked() {
  if (sfx) sfx->PlayButtonSound();
  scenes().LoadScene(SceneNames::kSelection);
}

void FinalScene::RateClicked() {
  if (SettingsButton* s = settingsButton.get()) s->RateClicked();
}

void FinalScene::FBLikeClicked() {
  if (SettingsButton* s = settingsButton.get()) s->FBLikeClicked();
}

void FinalScene::CameraClicked() {
  // The menu is inactive just while CamerClicked runs and is active afterwards, even if it was
  // hidden before. Without a settings button it is switched off and on again with nothing between.
  eng::GameObject* m = menu.get();
  if (m) m->SetActive(false);
  if (SettingsButton* s = settingsButton.get()) s->CamerClicked();
  if (m) m->SetActive(true);
}
