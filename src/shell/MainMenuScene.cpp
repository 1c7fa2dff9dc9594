/*
 * Sets up the main menu and answers its buttons and the back key. `Start` gathers what the menu
 * works with (sound effects, music, ads manager, rest reminder) and may plan the rate dialog; the
 * click handlers then use those references and skip a missing one. `Update` turns the back key
 * into the exit dialog unless another panel has a claim on it. Links, dialogs and the corner are
 * left to their own classes.
 */
#include "shell/MainMenuScene.h"

#include "ads/AdsManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/object/TypeRegistration.h"
#include "platform/object/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/App.h"
#include "platform/services/Config.h"
#include "platform/services/Prefs.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "services/ParentalGate.h"
#include "services/RestReminder.h"
#include "services/SceneNames.h"
#include "services/Sfx.h"
#include "shell/DialogsScript.h"
#include "shell/GrownUpsCorner.h"
#include "shell/PrivacyPolicyDialog.h"

ENG_TYPE(MainMenuScene, eng::Behaviour) {
  b.field("music", &MainMenuScene::music);
  b.field("musicOnSprite", &MainMenuScene::musicOnSprite);
  b.field("musicOffSprite", &MainMenuScene::musicOffSprite);
  b.field("sound", &MainMenuScene::sound);
  b.field("soundOnSprite", &MainMenuScene::soundOnSprite);
  b.field("soundOffSprite", &MainMenuScene::soundOffSprite);
  b.field("smokes", &MainMenuScene::smokes);
  b.field("dialogs", &MainMenuScene::dialogs);
  b.field("mmMusic", &MainMenuScene::mmMusic);
  // `Start` hands on this prefab's path and `GrownUpsClicked` the next one's, neither checking for
  // an empty path first, so both must be set.
  b.field("restReminder", &MainMenuScene::restReminder).required();
  b.field("grownUpsCorner", &MainMenuScene::grownUpsCorner).required();
  b.op("PlayClicked", &MainMenuScene::PlayClicked);
  b.op("MoreGamesClicked", &MainMenuScene::MoreGamesClicked);
  b.op("RateClicked", &MainMenuScene::RateClicked);
  b.op("MusicClicked", &MainMenuScene::MusicClicked);
  b.op("SoundClicked", &MainMenuScene::SoundClicked);
  b.op("GrownUpsClicked", &MainMenuScene::GrownUpsClicked);
}

namespace {
constexpr float kBackKeyIgnoredFor = 3.5f;
constexpr float kRateDialogDelay = 2.f;
}  // namespace

void MainMenuScene::Start() {
  sfx = Sfx::FindInScene(*this);
  Sfx::ShowStoredSwitches(prefs(), music, musicOffSprite, sound, soundOffSprite);
  takeMusic();
  takeAdsManager();
  RestReminder::FindOrCreate(*this, restReminder.path);
  if (prefs().GetInt("isFromGamePlay") == 1) {
    // The delayed call holds a reference and looks the dialogs up again when it runs, because they
    // may be gone after 2 s.
    eng::Ref<DialogsScript> d = dialogs;
    tweens().DelayedCall(
        kRateDialogDelay,
        [d] {
          if (DialogsScript* ds = d.get()) ds->ShowRateDialog();
        },
        this);
  }
  // Cleared after the test above, so one return from a game brings the rate dialog once and the
  // next visit to the menu does not.
  prefs().SetInt("isFromGamePlay", 0);
}

void MainMenuScene::takeMusic() {
  // The music object outlives scene changes, so a later visit finds it here and the tune plays on
  // instead of starting again. The lookup goes by tag while the code below sets just the name, so
  // the prefab has to carry the tag "Music".
  eng::GameObject* musicObject = world().FindWithTag("Music");
  if (!musicObject) {
    musicObject = scenes().Instantiate("Prefabs/Music");
    if (!musicObject) return;
    world().DontDestroyOnLoad(musicObject);
    musicObject->setName("Music");
    // Playback starts just on creation, and not when the stored "Mfx" switch is off; `gameMusic`
    // is set either way, so `MusicClicked` has a source to work on.
    if (auto* source = musicObject->GetComponent<eng::AudioSource>(); source && !Sfx::IsSwitchedOff(prefs(), "Mfx"))
      source->Play();
  }
  gameMusic = musicObject->GetComponent<eng::AudioSource>();
}

void MainMenuScene::takeAdsManager() { adsManager = AdsManager::FindOrCreate(*this); }

void MainMenuScene::Update(float) {
  // A press at exactly 3.5 s is still ignored, one at 3.6 s counts.
  if (!input().backPressed() || time().timeSinceLevelLoad() <= kBackKeyIgnoredFor) return;
  // Under the privacy panel the exit dialog would open unseen and only silence the game; the
  // gate, the grown-ups' corner and the rest picture answer the key themselves.
  if (world().FindObjectOfType<PrivacyPolicyDialog>() || world().Find("ParentalGate") || world().Find("GrownUpsCorner"))
    return;
  // The reminder object can exist without showing its picture, so finding it is not enough to hold
  // the key back.
  if (const RestReminder* r = RestReminder::Find(*this); r && r->showing()) return;
  if (DialogsScript* d = dialogs.get()) d->ShowExitDialog();
}

void MainMenuScene::PlayClicked() {
  if (Sfx* s = sfx.get()) s->PlayButtonSound();
  scenes().LoadScene(SceneNames::kSelection);
}

void MainMenuScene::MoreGamesClicked() {
  if (Sfx* s = sfx.get()) s->PlayButtonSound();
  ParentalGate::OpenLink(*this, config().get("moreGamesUrl"));
}

void MainMenuScene::RateClicked() {
  if (Sfx* s = sfx.get()) s->PlayButtonSound("Rate from Settings Clicked");
  // Goes straight to the dialog's yes answer without opening the dialog; the `close` inside it
  // then has nothing new to hide.
  if (DialogsScript* d = dialogs.get()) d->RateClicked();
}

void MainMenuScene::GrownUpsClicked() {
  if (Sfx* s = sfx.get()) s->PlayButtonSound();
  GrownUpsCorner::OpenBehindGate(*this, grownUpsCorner.path);
}

void MainMenuScene::MusicClicked() { Sfx::MusicSwitch(prefs(), sfx, music, musicOnSprite, musicOffSprite, gameMusic); }

void MainMenuScene::SoundClicked() { Sfx::SoundSwitch(prefs(), sfx, sound, soundOnSprite, soundOffSprite); }
