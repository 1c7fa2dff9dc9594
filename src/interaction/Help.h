#pragma once
#include "platform/core/Math.h"
#include "platform/object/Behaviour.h"

namespace eng {
class Transform;
}

// The tutorial hand, on the object "Help" whose first child is the hand picture. Hints repeat
// until StopHelp: the move hint (pop up at a start, travel to an end at 5 world units a second,
// tap there), the blink hint (two flashes where the object stands, every 3 s) and the
// back-and-forth hint (slide to a local point and back twice). The hints move and scale the Help
// object itself and only show or hide the hand. Positions are world units unless said local (the
// Help object's parent's units); times are seconds of scaled game time.
class Help : public eng::Behaviour {
  ENG_COMPONENT(Help)
 public:
  bool isShowingHelp = false;  // from any show operation until StopHelp

  // A move hint's start moved, if need be, so that the hand (hanging below and right of its
  // fingertip, and popping in at 1.2 times its size) stays on the narrowest canvas, 960 by 720
  // units around the world's origin.
  static eng::Vec3 startOnCanvas(eng::Vec3 start);

  // Creation: the hand is the first child, hidden.
  void Awake() override;

  // Replays the last move hint (its positions and isLocal) after `delay` seconds.
  void ShowHelp(float delay);
  // The move hint between two world positions after `delay` seconds.
  void ShowHelp(eng::Vec3 startPos, eng::Vec3 endPos, float delay);
  // The same; with _isLocal the positions are local ones.
  void ShowHelp(eng::Vec3 startPos, eng::Vec3 endPos, float delay, bool _isLocal);
  // The move hint from `from` + fromOffset to `to` + toOffset (x and y; z of `to`), world
  // positions, after 1 s.
  void ShowHelp(eng::Transform& from, eng::Transform& to, eng::Vec3 fromOffset, eng::Vec3 toOffset);
  // The blink hint where the Help object stands, after `delay` seconds.
  void ShowBlinkHelp(float delay);
  // The back-and-forth hint to the local point `pos`, `tweenTime` seconds a leg, after `delay`.
  void ShowBackNForthHelp(eng::Vec3 pos, float delay, float tweenTime);
  // Ends every hint at once: hand hidden, scale 1, nothing pending. The object is not moved.
  void StopHelp();

 private:
  // The hint steps, run by the delayed calls of the same names.
  void ShowHelp();
  void ShowBlinkHelp();
  void ShowBackNForthHelp();
  void showHand(bool on);

  eng::Ref<eng::GameObject> helpHand;
  eng::Vec3 helpStartPos;
  eng::Vec3 helpEndPos;
  bool isLocal = false;
  eng::Vec3 position;
  float t = 0;
  bool canShowHelp = false;
  int animID = 0;  // handle of the latest move or blink sequence
};
