#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/object/Behaviour.h"
#include "platform/object/Value.h"

namespace eng {
class Rigidbody2D;
class Sequence;
class Transform;
}  // namespace eng

// A tool or ingredient the child drags: a UI picture with a trigger collider. It lifts when
// touched, follows the finger (never above 78 % of the screen height), goes back when the finger
// lifts and reports to the scene object "SceneManager" by the station messages (StationMessages.h):
// a pick-up and a release (with this item), a contact begun and ended (with the touched object,
// when its name is in `itemsToInteractWith`). While resting it may play an idle
// cycle that invites a touch. With the setting `TapToPlace` (on unless stored 0) or by the
// keyboard's choose key, a tap lifts it instead: it waits a little raised, takes the next press
// wherever it lands and glides there (0.35 s), where it is held until that press lifts
// (at least a moment, so a contact there is told first) and then released as a drag would be,
// unless it still touches a target the station left it with (a scooped spoon): then it waits there
// for the next tap. A press on the lifted item itself puts it back, and so does game time stopping. The station hears the same pick-up, contacts and
// release as for a drag. While lifted, its targets (the objects named in `itemsToInteractWith`)
// are the highlight's first choices. Optional children: "Shadow" and, with it, "Image" (a second picture
// that takes the same sprites). Positions are the parent's local units (canvas units), angles
// degrees, times seconds of scaled game time.
class Item : public eng::Behaviour {
  ENG_COMPONENT(Item)
 public:
  enum class AnimationType { Scale = 0, Bounce = 1, Wave = 2, None = 3 };

  std::vector<std::string> itemsToInteractWith;  // exact, case-sensitive names
  eng::Vec3 holdPositionOffset;                  // added to the local position at every drag step
  eng::Vec3 holdRotation;                        // local rotation while held, unless useDefaultRotation
  bool useDefaultRotation = true;
  eng::Vec3 holdScale{1, 1, 1};  // local scale while held, unless useDefaultScale
  bool useDefaultScale = true;   // held at startScale
  eng::SpritePtr holdSprite;     // shown while held; none keeps the picture
  eng::Vec3 startPosition;       // anchored position of home (z 0)
  eng::Vec3 startRotation;
  eng::Vec3 startScale{1, 1, 1};
  eng::SpritePtr origionalSprite;  // the picture of home
  bool canDrag = true;             // false locks the item
  bool canAnimate = false;         // the idle cycle may run
  AnimationType animType = AnimationType::Scale;
  bool isHoldingItem = false;  // from pick-up until release or EnableDrag

  // Creation: finds "SceneManager" and "Shadow", records home, may start an idle cycle.
  void Awake() override;

  // Offered to the highlight while it can be taken.
  int focusRank() const override;
  unsigned pointerHandlers() const override { return eng::kPointerDown | eng::kPointerDrag | eng::kPointerUp; }
  void Update(float dt) override;
  void OnDisable() override;
  void OnPointerDown(eng::PointerEvent& ev) override;
  void OnDrag(eng::PointerEvent& ev) override;
  void OnPointerUp(eng::PointerEvent& ev) override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
  void OnTriggerExit2D(eng::Collider2D& other) override;

  // canDrag = flag, isHoldingItem = false; a drag in progress stops and its release is silent.
  // Starts an idle cycle when flag and canAnimate are both true.
  void EnableDrag(bool flag);
  // canAnimate = flag; true starts a cycle at once, false cancels the pending next one.
  void DoAnimate(bool flag);
  void SetResetPosOnPointerUp(bool flag);
  // Back home without telling the station: body gone, old parent and sibling index, startPosition,
  // startRotation, startScale, shadow shown, origionalSprite at native size.
  void Reset();
  // startPosition = the current anchored position (z 0).
  void ResetStartPosition();
  // origionalSprite at native size (and on "Image" when there is a shadow).
  void ResetSprite();
  // Parent before the latest pick-up (world position kept) and its sibling index.
  void ResetParent();
  // Records the home parent and sibling index for the next release or reset; moves nothing.
  void ResetParent(eng::Transform* _parent, int _siblingIndex);
  // One idle cycle of animType; schedules the next as the delayed call "Animate".
  void Animate();

 private:
  enum class Tap { None, Lifted, Gliding, Placed };
  bool tapPlaces(const eng::PointerEvent& ev) const;
  void lift(float rise);
  // The active objects it is meant for (named in itemsToInteractWith), and whether a screen point
  // (pixels, y up) lies on one of them.
  std::vector<eng::Ref<eng::GameObject>> targets() const;
  bool onTarget(eng::Vec2 screen) const;
  void settle();
  void glideTo(const eng::PointerEvent& ev);
  void placeAt(eng::Vec2 screen);
  void release();
  void endTap();
  void showSprite(const eng::SpritePtr& sprite);
  void destroyBody();
  void backToStartParent();
  void send(const std::string& message, const eng::Arg& arg);
  bool interactsWith(const std::string& objectName) const;
  void squash(eng::Sequence& seq, float at, float s, bool reverse);
  void shadowMoveY(eng::Sequence& seq, float at, float dy, float seconds);
  void shadowScale(eng::Sequence& seq, float at, float to, float seconds);
  void shadowShown(eng::Sequence& seq, float at, bool on);

  eng::Ref<eng::GameObject> startParent;  // empty until the first pick-up or ResetParent(parent, i)
  int siblingIndex = 0;
  eng::Ref<eng::Rigidbody2D> rigidBody;  // only while held
  eng::Ref<eng::GameObject> shadow;
  bool canResetPosOnPointerUp = true;
  eng::Ref<eng::GameObject> sceneManager;
  Tap tap = Tap::None;
  bool liftedEarly = false;  // the press that placed it lifted before the glide ended
  bool ignoreUp = false;     // the press that put it back lifts with nothing left to do
  float tapClock = 0;        // game seconds since the glide began
  int touching = 0;          // targets its trigger overlaps now
  eng::Vec3 glideFrom, glideTo_;
};
