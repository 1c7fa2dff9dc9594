/*
 * Moves mince from bowl to board with a spoon, then flattens the ball by repeated squeezes.
 * Trigger contacts drive the first half, with the visibility of meatBallSpoon and meatBall serving
 * as the state: one tells whether the spoon is loaded, the other whether the board has its ball.
 * MeatballSqueezed drives the second half, changing the ball's scale until the patty replaces it
 * and the next button is scheduled.
 */
#include "stations/PattyMakingScene.h"

#include <string>

#include "interaction/Help.h"
#include "interaction/Item.h"
#include "platform/audio/AudioClip.h"
#include "platform/object/TypeRegistration.h"
#include "platform/ui/Image.h"
#include "services/Constants.h"
#include "services/SceneNames.h"
#include "shell/SettingsButton.h"

using eng::Vec3;

ENG_TYPE(PattyMakingScene, Station) {
  b.field("spoon", &PattyMakingScene::spoon);
  b.field("mince", &PattyMakingScene::mince);
  b.field("meatBall", &PattyMakingScene::meatBall);
  b.field("meatBallSpoon", &PattyMakingScene::meatBallSpoon);
  b.field("patty", &PattyMakingScene::patty);
  b.field("meatballSound", &PattyMakingScene::meatballSound);
  b.field("pattyTapSound", &PattyMakingScene::pattyTapSound);
  b.op("MeatballSqueezed", &PattyMakingScene::MeatballSqueezed);
  b.op("ShowNextButton", &PattyMakingScene::ShowNextButton);
}

namespace {
constexpr float kScoopDepth = 20;  // how far the mince sinks for a ball
// The spoon-to-bowl hint, as the other stations' first hints: world units from the spoon and the mince.
const Vec3 kHintStartOffset{-0.75f, -0.75f, 0}, kHintEndOffset{-0.5f, -0.75f, 0};
constexpr float kFirstHintDelay = 0.5f;
const Vec3 kBlinkOffset{-0.75f, -0.75f, 0};  // world units, from the patty
constexpr float kFirstBlinkDelay = 0.5f, kBlinkAgainDelay = 2;
constexpr float kWiderPerTap = 0.02f, kFlatterPerTap = 0.03f, kFlatEnough = 0.6f;
constexpr float kMeatBallRestScale = 0.93f;
constexpr float kNextButtonDelay = 0.5f;
constexpr float kPitchPerSqueeze = 0.05f;  // each squeeze sounds this much faster (higher) than the one before

bool shown(const eng::Ref<eng::GameObject>& go) { return go && go->activeSelf(); }

void setActive(const eng::Ref<eng::GameObject>& go, bool on) {
  if (eng::GameObject* g = go.get()) g->SetActive(on);
}

// Moves relative to the current place, so each sinking of the mince needs exactly one matching
// lift or its height would drift.
void raise(const eng::Ref<eng::GameObject>& go, float dy) {
  if (eng::GameObject* g = go.get()) g->transform().setLocalPosition(g->transform().localPosition() + Vec3{0, dy, 0});
}
}  // namespace

void PattyMakingScene::Start() {
  Station::Start();
  Item* tool = spoon.get();
  Help* hand = help.get();
  eng::GameObject* inBowl = mince.get();
  if (!tool || !hand || !inBowl) return;
  showHelp = true;
  // The spoon lies near the bottom edge: the hand starts on it from above.
  const Vec3 from = Help::startOnCanvas(tool->transform().position() + kHintStartOffset);
  const Vec3 to = inBowl->transform().position();
  hand->ShowHelp(from, Vec3{to.x + kHintEndOffset.x, to.y + kHintEndOffset.y, to.z}, kFirstHintDelay);
}

// Letting go of a loaded spoon puts the ball back: the picture goes and the mince rises by the 20
// it sank. Once the board has taken the ball, meatBallSpoon is hidden, so a release returns early
// and the mince stays low.
void PattyMakingScene::ItemReleased(Item* item) {
  Station::ItemReleased(item);
  if (!shown(meatBallSpoon)) return;
  setActive(meatBallSpoon, false);
  raise(mince, kScoopDepth);
}

void PattyMakingScene::ItemOnTriggerEnter(eng::GameObject* interactWith) {
  if (!interactWith) return;
  const std::string& name = interactWith->name();
  // A loaded spoon touching the bowl again is ignored; otherwise the mince would sink another 20
  // each time.
  if (name == "Bowl" && !shown(meatBallSpoon)) {
    setActive(meatBallSpoon, true);
    raise(mince, -kScoopDepth);
    playSound(meatballSound);
  } else if (name == "Chopping Board" && meatBall && !meatBall->activeSelf()) {
    if (Item* tool = spoon.get()) {
      tool->EnableDrag(false);
      tool->Reset();
    }
    setActive(meatBallSpoon, false);
    setActive(meatBall, true);
    showHelp = false;  // from here the meatball's blink shows the way
    if (Help* hand = help.get()) {
      if (eng::GameObject* spot = patty.get())
        hand->transform().setPosition(spot->transform().position() + kBlinkOffset);
      hand->ShowBlinkHelp(kFirstBlinkDelay);
    }
    playSound(meatballSound);
  }
}

void PattyMakingScene::ItemOnTriggerExit(eng::GameObject* interactWith) {
  if (!interactWith || interactWith->name() != "Bowl") return;
  Item* item = selectedItem.get();
  eng::Image* picture = item ? item->gameObject().GetComponent<eng::Image>() : nullptr;
  if (picture) picture->setSprite(item->origionalSprite);
}

// The count is used before it is raised: the first squeeze plays at pitch 1.00, the second at
// 1.05, the third at 1.10. If no pitched clip comes back, the plain one is played, though the
// count has still gone up.
eng::ClipPtr PattyMakingScene::squeezeSound() {
  if (!pattyTapSound) return pattyTapSound;
  const eng::ClipPtr higher = pattyTapSound->pitched(1 + kPitchPerSqueeze * static_cast<float>(squeezes++));
  return higher ? higher : pattyTapSound;
}

void PattyMakingScene::MeatballSqueezed() {
  stopHelp();
  eng::GameObject* ball = meatBall.get();
  if (!ball) return;
  eng::Transform& t = ball->transform();
  const Vec3 s = t.localScale();
  t.setLocalScale({s.x + kWiderPerTap, s.y - kFlatterPerTap, 0});
  playSound(squeezeSound());
  // The new height is tested, so the squeeze that crosses the limit also ends the job. From a
  // scale of 1, the 13th squeeze leaves 0.61 and the 14th 0.58, which swaps the ball for the
  // patty.
  if (t.localScale().y <= kFlatEnough) {
    ball->SetActive(false);
    t.setLocalScale({kMeatBallRestScale, kMeatBallRestScale, 0});
    setActive(patty, true);
    Invoke("ShowNextButton", kNextButtonDelay);
  } else if (Help* hand = help.get()) {
    hand->ShowBlinkHelp(kBlinkAgainDelay);
  }
}

void PattyMakingScene::ShowNextButton() {
  Constants::showAdOnLoad = true;
  if (SettingsButton* settings = settingsButton.get()) settings->ShowNextButton(SceneNames::kPattyGrill, true);
}
