/*
 * Runs the grown-ups' panel: its pages, the way out and the fresh start. `OpenBehindGate` creates
 * the panel once the gate has been answered, and `Awake` shows page 0. Page changes go through
 * `open`, which keeps `page_` in step with the visible page; the back key reads `page_` to choose
 * between the first page and closing. The fresh start is a small state machine whose state is
 * simply which of three objects is active.
 */
#include "shell/GrownUpsCorner.h"

#include "platform/audio/StoredVolumes.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistration.h"
#include "platform/object/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Config.h"
#include "platform/services/Prefs.h"
#include "services/ParentalGate.h"
#include "services/Sfx.h"
#include "shell/SelectionScene.h"

ENG_TYPE(GrownUpsCorner, eng::Behaviour) {
  b.field("pages", &GrownUpsCorner::pages);
  b.field("startOverOffer", &GrownUpsCorner::startOverOffer);
  b.field("startOverSure", &GrownUpsCorner::startOverSure);
  b.field("startOverDone", &GrownUpsCorner::startOverDone);
  b.op("ShowPage", &GrownUpsCorner::ShowPage);
  b.op("Close", &GrownUpsCorner::Close);
  b.op("StartOverClicked", &GrownUpsCorner::StartOverClicked);
  b.op("StartOverConfirmed", &GrownUpsCorner::StartOverConfirmed);
  b.op("StartOverCancelled", &GrownUpsCorner::StartOverCancelled);
  b.op("PrivacyPolicyClicked", &GrownUpsCorner::PrivacyPolicyClicked);
  b.op("ApplyVolumes", &GrownUpsCorner::ApplyVolumes);
}

namespace {
constexpr char kName[] = "GrownUpsCorner";
}  // namespace

void GrownUpsCorner::OpenBehindGate(const eng::Component& asker, const std::string& panel) {
  eng::World& world = asker.world();
  eng::SceneManager& scenes = asker.scenes();
  // The reply holds the world, the scene manager and its own copy of `panel`, not `asker`, so it
  // does not need that component to exist still when the answer comes.
  ParentalGate::Ask(asker, [&world, &scenes, panel] {
    if (world.Find(kName)) return;
    // The name is what the check above looks for, and the main menu looks for it too before it
    // answers the back key.
    if (eng::GameObject* made = scenes.Instantiate(panel)) made->setName(kName);
  });
}

// Uses `open` rather than `ShowPage`, so the panel appears without a button sound.
void GrownUpsCorner::Awake() { open(0); }

void GrownUpsCorner::Update(float) {
  // Taken, so that the menu beneath does not also answer it with its exit question.
  if (!input().takeBack()) return;
  if (page_ != 0) ShowPage(0);
  else Close();
}

void GrownUpsCorner::ShowPage(int index) {
  buttonSound();
  open(index);
}

void GrownUpsCorner::open(int index) {
  if (index < 0 || index >= static_cast<int>(pages.size())) {
    eng::Log::error("GrownUpsCorner: no page " + std::to_string(index));
    return;
  }
  // Set after the range check: a bad index leaves the page shown and `page_` as they were.
  page_ = index;
  for (size_t i = 0; i < pages.size(); ++i)
    if (eng::GameObject* p = pages[i].get()) p->SetActive(static_cast<int>(i) == index);
  // Changing pages drops a half-answered fresh start, so the second question is not left waiting
  // on return.
  showStartOver(startOverOffer.get());
}

void GrownUpsCorner::Close() {
  buttonSound();
  world().Destroy(&gameObject());
}

void GrownUpsCorner::StartOverClicked() {
  buttonSound();
  showStartOver(startOverSure.get());
}

void GrownUpsCorner::StartOverConfirmed() {
  buttonSound();
  // Only the done badges go; the settings and the privacy answer stay as they are.
  for (int num = 1; const SelectionScene::Dish* dish = SelectionScene::DishOf(num); ++num)
    prefs().SetInt(dish->name, 0);
  // Reached once DishOf has returned null for the first number past the last dish; the numbers
  // start at 1 and must have no gap, or the dishes after it would keep their badges.
  showStartOver(startOverDone.get());
}

void GrownUpsCorner::StartOverCancelled() {
  buttonSound();
  showStartOver(startOverOffer.get());
}

void GrownUpsCorner::PrivacyPolicyClicked() {
  buttonSound();
  ParentalGate::OpenLink(*this, config().get("privacyPolicyUrl"));
}

void GrownUpsCorner::ApplyVolumes() { eng::applyStoredVolumes(prefs(), audio()); }

// Shows `state` and hides the other two; a null `state` hides all three.
void GrownUpsCorner::showStartOver(eng::GameObject* state) {
  for (eng::GameObject* s : {startOverOffer.get(), startOverSure.get(), startOverDone.get()})
    if (s) s->SetActive(s == state);
}

void GrownUpsCorner::buttonSound() {
  if (Sfx* sfx = Sfx::FindInScene(*this)) sfx->PlayButtonSound();
}
