/*
 * Runs a settings menu that folds out of one button, and the back and next buttons that leave the
 * scene. Awake hides those two and fades the black cover out; ShowBackButton and ShowNextButton
 * store a scene name and bring their button up, and BackClicked and NextClicked later use that
 * name. SettingsClicked moves the child buttons by offsets from where they stand, so isMenuOpen
 * has to agree with their real positions. The remaining clicks hand over to the dialogs, the
 * snapshot, the parental gate or Sfx.
 */
#include "shell/SettingsButton.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/TypeRegistration.h"
#include "platform/object/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/App.h"
#include "platform/services/Config.h"
#include "platform/services/Motion.h"
#include "platform/time/Time.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "services/Constants.h"
#include "services/ParentalGate.h"
#include "services/SceneNames.h"
#include "services/Sfx.h"
#include "shell/DialogsScript.h"
#include "shell/ScreenShotScript.h"

ENG_TYPE(SettingsButton, eng::Behaviour) {
  b.field("xFactor", &SettingsButton::xFactor);
  b.field("yFactor", &SettingsButton::yFactor);
  b.field("settingsButtonImage", &SettingsButton::settingsButtonImage);
  b.field("settingsPressedSprite", &SettingsButton::settingsPressedSprite);
  b.field("settingsDisabledSprite", &SettingsButton::settingsDisabledSprite);
  b.field("music", &SettingsButton::music);
  b.field("musicOnSprite", &SettingsButton::musicOnSprite);
  b.field("musicOffSprite", &SettingsButton::musicOffSprite);
  b.field("sound", &SettingsButton::sound);
  b.field("soundOnSprite", &SettingsButton::soundOnSprite);
  b.field("soundOffSprite", &SettingsButton::soundOffSprite);
  b.field("nextButton", &SettingsButton::nextButton);
  b.field("backButton", &SettingsButton::backButton);
  b.field("dialogs", &SettingsButton::dialogs);
  b.field("screenShot", &SettingsButton::screenShot);
  b.field("successParticles", &SettingsButton::successParticles);
  b.field("applaudeSound", &SettingsButton::applaudeSound);
  b.field("blackBg", &SettingsButton::blackBg);
  b.field("additionalEventOnNextClick", &SettingsButton::additionalEventOnNextClick);
  b.field("additionalEventOnBackClick", &SettingsButton::additionalEventOnBackClick);
  b.op("SettingsClicked", &SettingsButton::SettingsClicked);
  b.op("HideButton", &SettingsButton::HideButton);
  b.op("ActiveSettingsButton", &SettingsButton::ActiveSettingsButton);
  b.op("HomeClicked", &SettingsButton::HomeClicked);
  b.op("RestartClicked", &SettingsButton::RestartClicked);
  b.op("CamerClicked", &SettingsButton::CamerClicked);
  b.op("RateClicked", &SettingsButton::RateClicked);
  b.op("FBLikeClicked", &SettingsButton::FBLikeClicked);
  b.op("MusicClicked", &SettingsButton::MusicClicked);
  b.op("SoundClicked", &SettingsButton::SoundClicked);
  b.op("HideBackButton", &SettingsButton::HideBackButton);
  b.op("ShowBackButton", &SettingsButton::ShowBackButton);
  b.op("BackClicked", &SettingsButton::BackClicked);
  b.op("NextClicked", &SettingsButton::NextClicked);
}

namespace {
constexpr float kFlySeconds = 0.25f;
// Longer than kFlySeconds, so that a second press finds the buttons at rest.
constexpr float kClickGate = 0.4f;
constexpr float kCoverFadeSeconds = 0.5f;
constexpr float kBackButtonGap = 6;
constexpr int kTrailingChildren = 3;
}  // namespace

void SettingsButton::Awake() {
  if (eng::GameObject* back = backButton.get()) back->SetActive(false);
  if (eng::GameObject* next = nextButton.get()) next->SetActive(false);
  eng::GameObject* cover = blackBg.get();
  if (!cover) return;
  cover->SetActive(true);
  eng::Image* image = cover->GetComponent<eng::Image>();
  if (!image) {
    eng::Log::error("SettingsButton: the black cover " + cover->name() + " has no Image");
    return;
  }
  // The cover may be gone before the fade ends, so the callback tests references instead of
  // keeping raw pointers.
  eng::Ref<eng::GameObject> coverRef = cover;
  eng::Ref<eng::Image> imageRef = image;
  tweens().Alpha(*image, 0, kCoverFadeSeconds).OnComplete([coverRef, imageRef] {
    if (eng::GameObject* c = coverRef.get()) c->SetActive(false);
    // Opaque again, so that the next time it shows it covers the screen at once.
    if (eng::Image* i = imageRef.get()) i->color = eng::Color{1, 1, 1, 1};
  });
}

void SettingsButton::Start() {
  sfx = Sfx::FindInScene(*this);
  Sfx::ShowStoredSwitches(prefs(), music.get(), musicOffSprite, sound.get(), soundOffSprite);
  if (eng::GameObject* next = nextButton.get()) {
    // Mirrors this button's place across world x = 0: with this one at x -5, the next button goes
    // to x 5 at the same height.
    const eng::Vec3 p = transform().position();
    next->transform().setPosition(eng::Vec3{-p.x, p.y, p.z});
  }
  if (eng::GameObject* musicObject = world().Find("Music")) gameMusic = musicObject->GetComponent<eng::AudioSource>();
}

void SettingsButton::SettingsClicked() {
  if (!clickable()) return;
  if (sfx) sfx->PlayButtonSound();
  float ox = xFactor, oy = yFactor;
  // A time stamp rather than a flag reset by a routine: hiding this object (the camera does)
  // ends its routines, which would leave the gate shut for the rest of the scene.
  canClickFrom = time().time() + kClickGate;
  // The last three children stay out of the menu. With 8 children the loop takes indexes 0 to 4;
  // with three or fewer it does nothing.
  const int n = transform().childCount() - kTrailingChildren;
  for (int i = 0; i < n; ++i) {
    eng::GameObject& child = transform().GetChild(i)->gameObject();
    child.SetActive(true);
    // Targets are worked out from the current position, and closing takes back exactly what
    // opening added. A child caught in mid-flight would therefore come to rest in the wrong place.
    const eng::Vec3 p = child.transform().localPosition();
    eng::Hash hash{{"time", kFlySeconds}, {"islocal", true}};
    // The first two children form a row and the others a column, each going one factor farther
    // than the one before. With xFactor 100 and yFactor 80, children 0 and 1 open by +100 and +200
    // in x, children 2 and 3 by -80 and -160 in y.
    if (i < 2) {
      hash["x"] = isMenuOpen ? p.x - ox : p.x + ox;
      ox += xFactor;
    } else {
      hash["y"] = isMenuOpen ? p.y + oy : p.y - oy;
      oy += yFactor;
    }
    hash["easetype"] = std::string(isMenuOpen ? "easeInBack" : "easeOutBack");
    // A closing child has to stay visible until it has flown back, so hiding it is left to the end
    // of the tween. HideButton is called by its registered name, with the child as its parameter.
    if (isMenuOpen) {
      hash["oncomplete"] = std::string("HideButton");
      hash["oncompletetarget"] = &gameObject();
      hash["oncompleteparams"] = &child;
    }
    tweens().MoveByHash(child, hash);
  }
  if (eng::GameObject* back = backButton.get()) {
    const float b = back->transform().localPosition().y;
    // By now oy is yFactor times one more than the number of children in the column, so the back
    // button moves by the column's length plus the gap. With yFactor 100, three children in the
    // column and b = -100, oy is 400: opening gives 100 - 500 - 6 = -406, and closing gives 400 -
    // 406 - 100 + 6 = -100 again.
    const float y = isMenuOpen ? oy + b - yFactor + kBackButtonGap : yFactor + (b - oy) - kBackButtonGap;
    tweens().MoveByHash(*back, eng::Hash{{"y", y},
                                         {"islocal", true},
                                         {"time", kFlySeconds},
                                         {"easetype", std::string(isMenuOpen ? "easeInBack" : "easeOutBack")}});
  }
  isMenuOpen = !isMenuOpen;
  if (eng::Image* image = settingsButtonImage.get())
    image->setSprite(isMenuOpen ? settingsPressedSprite : settingsDisabledSprite);
}

bool SettingsButton::clickable() const { return time().time() >= canClickFrom; }

void SettingsButton::HideButton(eng::GameObject* btn) {
  if (btn) btn->SetActive(false);
}

void SettingsButton::ActiveSettingsButton() { gameObject().SetActive(true); }

void SettingsButton::HomeClicked() {
  if (sfx) sfx->PlayButtonSound("Home Clicked");
  if (DialogsScript* d = dialogs.get()) d->ShowMainMenuDialog();
}

void SettingsButton::RestartClicked() {
  if (sfx) sfx->PlayButtonSound("Restart Clicked");
  if (DialogsScript* d = dialogs.get()) d->ShowRestartDialog();
}

void SettingsButton::CamerClicked() {
  if (sfx) sfx->PlayButtonSound("Camera from Settings Clicked");
  ScreenShotScript* shot = screenShot.get();
  // Tested before this object is hidden, because without a snapshot there would be no cross to
  // bring it back.
  if (!shot) {
    eng::Log::error("SettingsButton: no screenShot to take the snapshot");
    return;
  }
  eng::Ref<SettingsButton> self = this;
  shot->OnCrossClicked->AddListener([self] {
    if (SettingsButton* s = self.get()) s->ActiveSettingsButton();
  });
  // The capture waits for the end of the frame, so hiding the button first keeps it out of the
  // picture. The listener added above shows it again when the cross is pressed.
  gameObject().SetActive(false);
  shot->ScreenshotButtonClicked();
}

void SettingsButton::RateClicked() {
  if (sfx) sfx->PlayButtonSound("Rate from Settings Clicked");
  if (DialogsScript* d = dialogs.get()) d->RateClicked();
}

void SettingsButton::FBLikeClicked() {
  if (sfx) sfx->PlayButtonSound("FbLike Clicked");
  ParentalGate::OpenLink(*this, config().get("likeUrl"));
}

void SettingsButton::MusicClicked() {
  Sfx::MusicSwitch(prefs(), sfx, music.get(), musicOnSprite, musicOffSprite, gameMusic.get());
}

void SettingsButton::SoundClicked() { Sfx::SoundSwitch(prefs(), sfx, sound.get(), soundOnSprite, soundOffSprite); }

void SettingsButton::HideBackButton() {
  if (eng::GameObject* back = backButton.get()) back->SetActive(false);
}

void SettingsButton::ShowBackButton(const std::string& scene) {
  prevScene = scene;
  if (eng::GameObject* back = backButton.get()) back->SetActive(true);
}

void SettingsButton::ShowNextButton(const std::string& scene, bool doAnimate) {
  nextScene = scene;
  eng::GameObject* next = nextButton.get();
  if (next) next->SetActive(true);
  // Without animation the button just appears: no pulse, no confetti and no applause.
  if (!doAnimate) return;
  // Calm motion: the button comes with the applause alone, without its pulse and the confetti.
  if (!eng::ReducedMotion(prefs())) {
    // A missing next button only loses the pulse; the confetti and the applause still come.
    if (auto* pulse = next ? next->GetComponent<eng::TransformTween>() : nullptr) pulse->PlayFromStart();
    // Each colour of confetti is a system of its own on the same object.
    if (eng::ParticleSystem* particles = successParticles.get())
      for (eng::ParticleSystem* p : particles->gameObject().GetComponents<eng::ParticleSystem>()) p->Play();
  }
  if (sfx) sfx->PlaySoundEffect(applaudeSound);
}

void SettingsButton::BackClicked() {
  if (sfx) sfx->PlayButtonSound();
  additionalEventOnBackClick->Invoke();
  // Going back loads the stored scene directly, whereas NextClicked goes through the loading
  // scene.
  scenes().LoadScene(prevScene);
}

void SettingsButton::NextClicked() {
  if (eng::ParticleSystem* particles = successParticles.get()) particles->gameObject().SetActive(false);
  if (sfx) sfx->PlayButtonSound();
  // The end of the fade in Awake made the cover opaque again, so it hides the scene at once while
  // the change is under way.
  if (eng::GameObject* cover = blackBg.get()) cover->SetActive(true);
  additionalEventOnNextClick->Invoke();
  // Written after the event has run, so nextScene replaces whatever a listener may have put there,
  // and before the load that depends on it.
  Constants::sceneToLoad = nextScene;
  scenes().LoadScene(SceneNames::kLoading);
}
