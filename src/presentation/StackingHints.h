#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Value.h"

class DecorationItem;
class Help;
class StackingScene;

// The tutorial hand of a stacking scene. Once the child has done nothing (no finger down, no
// change to the stack or the bar) for `firstDelay` at the start, or `againDelay` after anything,
// the hand blinks on the step in turn: the first thumbnail that places a piece while a topping
// category has just been opened, else the done button once the stack holds a layer, else the
// category `categoryHint`. Anything the child does stops it at once. The hand's fingertip stands
// `handOffset` from the target's centre (mirrored, with the hand, on the screen's right half).
// Canvas units; seconds of scaled game time.
class StackingHints : public eng::Behaviour {
  ENG_COMPONENT(StackingHints)
 public:
  eng::Ref<Help> help;
  eng::Ref<StackingScene> stacking;
  eng::Ref<eng::GameObject> subItemsBar;
  eng::Ref<eng::GameObject> categoryHint;
  eng::Ref<eng::GameObject> doneButton;
  eng::Vec2 handOffset;
  float firstDelay = 0.5f;
  float againDelay = 2;

  void Start() override;
  void Update(float dt) override;

 private:
  // What the hand points at now, if anything.
  eng::GameObject* target() const;
  eng::GameObject* firstOfBar() const;
  void stop();

  std::vector<eng::Ref<DecorationItem>> categories;
  float idle = 0;
  float wait = 0;  // the idle time the next hint waits for
  bool isPointing = false;
  bool isPrimed = false;  // the first frame has taken the bar and the stack as they start
  bool applied = false;   // a category applied a sub-item since the last frame
  bool appliedSinceOpen = false;
  const eng::GameObject* barFirst = nullptr;
  size_t layers = 0;
};
