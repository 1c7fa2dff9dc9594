#pragma once
#include "platform/object/Behaviour.h"
#include "platform/object/Value.h"

namespace eng {
class AudioSource;
class Image;
}  // namespace eng
class DialogsScript;
class Sfx;

// The main menu's behaviour, on "SceneManager". At start it creates the persistent "Music" (from
// "Prefabs/Music", started only when the stored "Mfx" is 0), "AdsManager" (from
// "Prefabs/AdsManager") and "RestReminder" objects when absent, shows the rate dialog 2 s later
// when the player came back from the selection menu (stored "isFromGamePlay" 1) and clears that
// flag. The back key shows the exit dialog once more than 3.5 s have passed since the scene was
// loaded, except while the privacy panel (`PrivacyPolicyDialog`), the parental gate, the
// grown-ups' corner or the rest picture is up. The lock (`GrownUpsClicked`) opens the corner.
class MainMenuScene : public eng::Behaviour {
  ENG_COMPONENT(MainMenuScene)
 public:
  eng::Ref<eng::Image> music;
  eng::SpritePtr musicOnSprite, musicOffSprite;
  eng::Ref<eng::Image> sound;
  eng::SpritePtr soundOnSprite, soundOffSprite;
  eng::Ref<eng::GameObject> smokes;  // the smoke decoration; nothing reads it
  eng::Ref<DialogsScript> dialogs;
  eng::ClipPtr mmMusic;  // nothing reads it: the music comes from the "Music" template
  // Made from code, so named here: a browser fetches what a scene names before it shows.
  eng::PrefabRef restReminder;    // the kept play-time reminder
  eng::PrefabRef grownUpsCorner;  // the corner behind the lock

  void Start() override;
  void Update(float dt) override;

  // Loads "SelectionScene" directly.
  void PlayClicked();
  // Opens the maker's app list (setting "moreGamesUrl").
  void MoreGamesClicked();
  // Closes any dialog and opens this app's store page, through the dialogs.
  void RateClicked();
  void MusicClicked();
  void SoundClicked();
  // The grown-ups' corner, behind the parental gate.
  void GrownUpsClicked();

  // The persistent music source (null before Start).
  eng::AudioSource* gameMusicSource() const { return gameMusic; }

 private:
  void takeMusic();
  void takeAdsManager();

  eng::Ref<Sfx> sfx;
  // The persistent "AdsManager" object; its ads facade and ad calls plug in here with the ads work.
  eng::Ref<eng::GameObject> adsManager;
  eng::Ref<eng::AudioSource> gameMusic;
};
