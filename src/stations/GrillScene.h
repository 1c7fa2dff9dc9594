#pragma once
#include <string>
#include <vector>

#include "interaction/Station.h"
#include "platform/core/Math.h"
#include "platform/object/Value.h"
#include "platform/tween/Playable.h"

namespace eng {
class Image;
}

// The grill station, on "SceneManager": the plate brings the raw meat (slides in to local x 247),
// the child drags it onto the object named "Grill", the plate leaves (to local x 800), the first
// side grills for 12 s while the bar fills, the hand blinks on the meat, a tap (`FlipItem`, bound
// to the button on `item`) flips it in 0.3 s and the second side grills for 12 s; then the next
// button leads to `nextScene` with an interstitial. Positions are the parent's local units
// (canvas units) unless said world, times seconds of scaled game time. While a side cooks, `cooking`
// shows and plays it (GrillCooking), on the station's own clock.
class GrillCooking;
class SettingsButton;

class GrillScene : public Station {
  ENG_COMPONENT(GrillScene)
 public:
  eng::Ref<SettingsButton> settingsButton;  // shows the next step's button once the station is done
  eng::Ref<eng::GameObject> plate;
  eng::Ref<eng::Image> coals;
  std::vector<eng::SpritePtr> coalSprites;  // the glow, played ping-pong at 2 frames a second
  eng::Ref<eng::GameObject> item;           // the meat on the grill, with the flip button
  eng::Ref<eng::GameObject> smoke;
  eng::Ref<eng::Image> roastedImage;  // the roasted side, shown at the flip
  std::string nextScene = "DressingScene";
  eng::Ref<eng::GameObject> progressBar, progressBarFiller, progressBarFillerItem;
  eng::ClipPtr grillSound;
  eng::Ref<GrillCooking> cooking;  // the browning and the sizzle of each side, if the scene has them

  GrillScene() : Station(false) {}
  void Start() override;
  // The meat on the object named "Grill" puts it on the grill.
  void ItemOnTriggerEnter(eng::GameObject* interactWith) override;
  // The tap on the meat: squash, roasted side, second side on the bar.
  void FlipItem();

  // True from the plate's arrival until the meat reaches the grill.
  bool helpShown() const { return showHelp; }

 private:
  void ShowPlate();
  void SetupScreen();
  void PutItemOnGrill();
  void StartGrilling();
  void ShowFlipHelp();
  void ShowRoastedSide();
  void ShowNextButton();
  void setFlipButton(bool on);

  eng::TweenHandle plateArrival;  // the plate coming in, until it has arrived
};
