#pragma once
#include <memory>
#include <string>

#include "platform/object/Behaviour.h"
#include "platform/object/EventList.h"
#include "platform/object/Value.h"

namespace eng {
class AudioSource;
class Image;
class ParticleSystem;
}  // namespace eng
class DialogsScript;
class ScreenShotScript;
class Sfx;

// The in-scene settings button: flies its menu buttons out and back in, leads to the next step
// (through "LoadingScene") and back, and owns the scene's black cover. Its object's children are,
// in order, the menu buttons (the first two fly horizontally, the rest vertically) and then three
// more children that are not part of the fly-out. Offsets are the parent's local units (canvas
// units), times seconds of scaled game time.
class SettingsButton : public eng::Behaviour {
  ENG_COMPONENT(SettingsButton)
 public:
  float xFactor = 100;  // horizontal step of the fly-out
  float yFactor = 100;  // vertical step of the fly-out (downwards)
  eng::Ref<eng::Image> settingsButtonImage;
  eng::SpritePtr settingsPressedSprite;   // while the menu is open
  eng::SpritePtr settingsDisabledSprite;  // after the menu has closed
  eng::Ref<eng::Image> music;
  eng::SpritePtr musicOnSprite, musicOffSprite;
  eng::Ref<eng::Image> sound;
  eng::SpritePtr soundOnSprite, soundOffSprite;
  eng::Ref<eng::GameObject> nextButton;
  eng::Ref<eng::GameObject> backButton;
  eng::Ref<DialogsScript> dialogs;
  eng::Ref<ScreenShotScript> screenShot;
  eng::Ref<eng::ParticleSystem> successParticles;  // played with every other system on its object
  eng::ClipPtr applaudeSound;
  eng::Ref<eng::GameObject> blackBg;  // full-screen black cover with an image
  std::shared_ptr<eng::EventList> additionalEventOnNextClick = std::make_shared<eng::EventList>();
  std::shared_ptr<eng::EventList> additionalEventOnBackClick = std::make_shared<eng::EventList>();

  // Hides the next and back buttons; fades the black cover out over 0.5 s.
  void Awake() override;
  // Shows the stored switches, mirrors the next button across the world's vertical centre line
  // and takes the "Music" object's sound source.
  void Start() override;

  // Flies the menu out or back in; ignored within 0.4 s of the last accepted tap.
  void SettingsClicked();
  void HideButton(eng::GameObject* btn);
  void ActiveSettingsButton();
  void HomeClicked();
  void RestartClicked();
  void CamerClicked();
  void RateClicked();
  void FBLikeClicked();
  void MusicClicked();
  void SoundClicked();
  void HideBackButton();
  void ShowBackButton(const std::string& scene);
  // How a station says its step is done: shows the next button; with doAnimate also plays the
  // next button's attention tween, the success particles and the applause.
  void ShowNextButton(const std::string& scene, bool doAnimate);
  // Loads prevScene directly.
  void BackClicked();
  // Covers the screen and goes to nextScene through "LoadingScene"; Constants::showAdOnLoad is
  // left as the station set it.
  void NextClicked();

  bool menuOpen() const { return isMenuOpen; }
  // False within 0.4 s of scaled game time after an accepted tap.
  bool clickable() const;
  const std::string& nextSceneName() const { return nextScene; }

 private:
  double canClickFrom = 0;  // scaled game time (seconds) from which a tap is accepted again
  bool isMenuOpen = false;
  Sfx* sfx = nullptr;
  std::string prevScene;
  std::string nextScene;
  eng::Ref<eng::AudioSource> gameMusic;
};
