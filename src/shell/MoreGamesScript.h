#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Value.h"

namespace eng {
class Image;
}
class Sfx;

// The animated more-games button (its picture cycles through `icons` every 0.85 s) and the
// more-games panel of store links with its close animation. Positions in canvas units.
class MoreGamesScript : public eng::Behaviour {
  ENG_COMPONENT(MoreGamesScript)
 public:
  static constexpr float kIconSeconds = 0.85f;
  static constexpr float kCloseY = -950.f;  // local y the panel flies to when closed
  static constexpr float kCloseSeconds = 0.5f;

  eng::Ref<eng::GameObject> moreGamesUI;  // the more-games panel
  eng::Ref<eng::GameObject> scroll;       // the rectangle of the panel's scrolling content
  eng::Ref<eng::Image> moregamesImage;    // the picture of the more-games button
  std::vector<eng::SpritePtr> icons;      // what the button cycles through

  // Finds "Sfx"; cycles the icon at once and then every 0.85 s.
  void Start() override;
  // The next icon of `icons` (after the last, the first) on `moregamesImage`.
  void ChangeButtonIcon();
  // Button sound; opens the store's search for the maker's apps (the setting "moreGamesUrl").
  void MoreGamesClicked();
  // Button sound; opens `link`: the value of the setting of that name if there is one (the
  // panel's entries name their store links in the settings), else `link` itself.
  void GameClicked(const std::string& link);
  // Button sound; the panel flies to local y -950 in 0.5 s (ease-out-expo), then hides and its
  // scrolling content goes back to `scrollRectPos`.
  void CloseClicked();

 private:
  void playButtonSound();

  eng::Vec2 scrollRectPos;  // never assigned: (0, 0)
  int iconSprNum = 0;
  eng::Ref<Sfx> sfx;
};
