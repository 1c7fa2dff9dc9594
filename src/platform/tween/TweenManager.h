#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/object/Value.h"
#include "platform/tween/HashMove.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace eng {

class Object;
class GameObject;
class Transform;
class Graphic;
class Image;
class Time;

// Owns every running tween, sequence and delayed call; advanced on scaled time by the engine
// after the delayed calls of the frame (a time scale of 0 stops them all).
//
// Factories return a Tween to configure by chaining (see Tween.h). Durations and delays are
// seconds; positions are world units (Move), the parent's local units (LocalMove: canvas units
// under a canvas) or anchored canvas units (AnchorMove); angles are degrees about z.
// A tween is bound to the object it animates (the game object of a Transform, the Graphic or
// Image itself, the owner of a value tween or delayed call): it dies silently with it, and
// Kill(object) stops it. Kill(gameObject) also stops what is bound to that object's components.
// A tween without a target (a value tween or delayed call made without one) lives until it ends.
// A tween made during a frame (by a behaviour) first moves in the next frame, as delayed calls do;
// one made inside a tween callback moves at once by the part of the frame left after the
// callback's moment, so chains of tweens keep exact time. Everything here is safe to call from
// inside any tween callback.
class TweenManager {
 public:
  // The clock tells which frame a tween is made in.
  explicit TweenManager(const Time& time);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  Tween& Move(Transform& t, Vec3 to, float seconds);
  Tween& MoveX(Transform& t, float x, float seconds);
  Tween& MoveY(Transform& t, float y, float seconds);
  Tween& LocalMove(Transform& t, Vec3 to, float seconds);
  // One local coordinate; the others are left as they are, frame by frame.
  Tween& LocalMoveX(Transform& t, float x, float seconds);
  Tween& LocalMoveY(Transform& t, float y, float seconds);
  Tween& AnchorMove(Transform& t, Vec2 to, float seconds);
  Tween& Scale(Transform& t, Vec3 to, float seconds);
  Tween& Scale(Transform& t, float uniform, float seconds) {
    return Scale(t, Vec3{uniform, uniform, uniform}, seconds);
  }
  Tween& ScaleY(Transform& t, float y, float seconds);
  Tween& RotateZ(Transform& t, float degrees, float seconds);
  // The graphic's colour alpha, 0..1.
  Tween& Alpha(Graphic& g, float to, float seconds);
  // A float from `from` to `to`, handed to onValue every frame; bound to owner when given.
  Tween& Value(float from, float to, float seconds, std::function<void(float)> onValue, Object* owner = nullptr);
  // Shows the frames in turn on the image, framesPerSecond of them a second (0.25 s a frame by
  // default); one leg shows every frame once. SetLoops(-1) loops for ever; with PingPong the
  // return leg shows them backwards. When done the image keeps the last frame shown.
  Tween& PlayFrames(Image& image, std::vector<SpritePtr> frames, float framesPerSecond = 4.f);
  // Calls fn after `seconds`; fn is the tween's completion callback. Bound to target when given.
  Tween& DelayedCall(float seconds, std::function<void()> fn, Object* target = nullptr);
  // An empty sequence, bound to target when given.
  Sequence& CreateSequence(Object* target = nullptr);
  // The hash-configured move of one coordinate with a completion message (see HashMove.h); null,
  // with an error in the log, when the hash is refused.
  Tween* MoveByHash(GameObject& go, const Hash& hash);

  // Stops what is bound to target (with its tweens inside sequences). With complete, each jumps
  // to its end and fires its completion first (an endless loop ends as a finished one would: a
  // restart loop on its target, a ping-pong on its start); otherwise nothing more is called.
  void Kill(const Object* target, bool complete = false);
  void Kill(const Object& target, bool complete = false) { Kill(&target, complete); }
  void Kill(const Transform& t, bool complete = false);
  // Stops every tween and sequence with this id (SetId).
  void Kill(std::string_view id, bool complete = false);
  void Kill(TweenHandle handle, bool complete = false);
  void KillAll(bool complete = false);

  bool IsTweening(const Object* target) const;
  bool IsTweening(const Object& target) const { return IsTweening(&target); }
  bool IsTweening(const Transform& t) const;
  bool IsTweening(std::string_view id) const;
  bool IsTweening(TweenHandle handle) const;
  // Top-level tweens and sequences still to run.
  size_t activeCount() const;

  // One frame of dt scaled seconds. Finished and killed entries are removed at its end.
  void update(float dt);
  // Drops everything without calling anything.
  void clear();

 private:
  friend class Playable;
  friend class Sequence;
  Tween& make(Tween::Kind kind, Object* target, float seconds);
  Tween& makeMove(Tween::Kind kind, Transform& t, Vec3 to, float seconds);
  void enlist(Playable& p);
  // Takes a fresh top-level tween out of the manager's list for a sequence; null if it cannot be.
  std::unique_ptr<Tween> adopt(Tween& tween);
  // Every active playable and every active tween inside an active sequence; f returns false to stop.
  template <class F>
  bool visit(F&& f) const;
  template <class Match>
  void stopWhere(Match&& match, bool complete);
  void sweep();

  const Time& time_;
  std::vector<std::unique_ptr<Playable>> playing_;
  std::uint64_t nextHandle_ = 1;
  double credit_ = 0;  // frame time left after the callback now running
  int busy_ = 0;       // updates and kills in progress: removal waits for them
};

}  // namespace eng
