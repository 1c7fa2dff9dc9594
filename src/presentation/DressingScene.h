#pragma once
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Value.h"

namespace eng {
class Image;
class Transform;
class TweenManager;
}  // namespace eng
class SettingsButton;

// The plating scene "DressingScene": puts the chosen dish (stored "Item", compared exactly) on the
// table named "Table", offers the next button to "FinalScene" at once, runs the party lights
// (ping-pong, 3 frames a second) and bounces the decorations every 5 s from 1 s on. `OnNextClick`
// (the settings button's additional next-click event) detaches the table and keeps it across the
// next scene load. Positions are canvas units, times seconds of scaled game time.
class DressingScene : public eng::Behaviour {
  ENG_COMPONENT(DressingScene)
 public:
  eng::Ref<eng::GameObject> table;
  eng::Ref<eng::GameObject> steak;       // inactive in the layout
  eng::Ref<eng::GameObject> chickenLeg;  // inactive in the layout; its parent is the plate area
  eng::Ref<eng::GameObject> items;       // its direct children bounce
  eng::Ref<eng::Image> lights;
  eng::ClipPtr plateSound;  // the dish set down on the table, as the scene starts
  std::vector<eng::SpritePtr> lightsAnim;
  eng::Ref<SettingsButton> settingsButton;

  void Start() override;

  // One bounce wave: each child of `items` scales from 0.8 to 1 in 0.5 s, 0.1 s after the one before.
  void AnimateItems();
  // Makes `table` a root kept across the next scene load.
  void OnNextClick();

  // The bounce wave of both dressing scenes over the direct children of `parent`, in child order:
  // a scale tween of `tweens` from 0.8 to 1 (all three axes) over 0.5 s, ease-out-bounce, delays
  // 0, 0.1, 0.2...
  static void BounceChildren(eng::TweenManager& tweens, eng::Transform& parent);

 private:
  void placeDish();
  // Puts the carried-over stack of this name onto the plate area at half size.
  void placeStack(const char* name, eng::Vec2 anchoredPosition);
};
