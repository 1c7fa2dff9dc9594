#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Value.h"

namespace eng {
class Image;
}
class DecorationItem;
class SettingsButton;
class Sfx;

// The stacking of a burger or a sandwich, on "SceneManager": layers go onto the container
// `burger` (7 fixed children, the base layers and the top `bunTop`, before any is added) one
// above the other, the top rising with them; the undo button takes the newest off and puts the
// top back where it was; a stack grown past the rules' height shows `buttonsBlocker` over the add
// buttons until an undo. A bun or bread chosen in `bunsItem` also changes the top's picture. The
// done button carries the stack, renamed, across the scene load to "DressingScene". The two
// scenes differ only in their Rules. Positions and sizes are the container's local canvas units.
class StackingScene : public eng::Behaviour {
  ENG_COMPONENT(StackingScene)
 public:
  // What sets the burger and the sandwich apart.
  struct Rules {
    eng::Vec2 baseEntry;     // where the base layer counts as standing
    std::string topPicture;  // resource path of the top for bun or bread n: this, n, topSuffix
    std::string topSuffix;
    float heightDivisor;    // the top rises to a new layer's y minus its height / heightDivisor
    float blockerHeight;    // a top height above this shows the blocker
    float pattyOffset;      // a patty stands this far above the layer below
    std::string stackName;  // the name the stack travels under
  };
  static constexpr size_t kFixedChildren = 7;  // a scene whose container holds another number is refused

  eng::Ref<eng::GameObject> burger;  // the stack container
  eng::Ref<eng::GameObject> patty;   // the patty template, outside the stack
  eng::Ref<DecorationItem> bunsItem;
  eng::Ref<eng::Image> bunTop;  // a child of burger, its last after every layer
  eng::Ref<eng::GameObject> buttonsBlocker;
  eng::ClipPtr pattySound, undoSound;
  eng::Ref<SettingsButton> settingsButton;

  // Sets the next scene with the next button hidden (done is the way on) and ties the top to the
  // bun choice.
  void Start() override;

  // The top's picture for bun or bread num.
  void ApplySubItem(int num);
  // Stands the newest layer (the container's last child) yOffset above the one before and raises
  // the top over it.
  void SetPosition(float yOffset);
  // Refused while the blocker shows.
  void AddPattyClicked();
  // Refused at the fixed base, silently.
  void UndoClicked();
  // Once: the stack, renamed, kept across the load of the next scene, which it leads to.
  void DoneClicked();

  // The layers added and not undone.
  size_t AddedLayers() const { return bunTopPos.size(); }

 protected:
  explicit StackingScene(Rules rules);

 private:
  void playSound(const eng::ClipPtr& clip);

  Rules rules_;
  Sfx* sfx = nullptr;
  std::vector<eng::Vec2> lastItemPos;  // the layers' local positions, oldest first, from the base entry on
  std::vector<eng::Vec2> bunTopPos;    // the top's local position before each added layer, newest last
  bool isCarriedAway = false;          // done has been pressed
};
