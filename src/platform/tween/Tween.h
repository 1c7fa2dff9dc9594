#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/object/Value.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Playable.h"

namespace eng {

class Transform;
class Graphic;

// One animated property driven by the TweenManager on scaled time. Made by the manager's factories
// (Move, LocalMoveX, Scale, Alpha, Value, PlayFrames, DelayedCall, ...) and configured by chaining:
//   tweens.LocalMoveX(t, 120.f, 0.25f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete(fn);
// Times are seconds of scaled game time. The start value is read when the tween starts, after its
// delay, unless From gives it. A reference stays valid until the end of the next manager update
// after the tween finished or was killed; keep handle() to name it later.
class Tween : public Playable {
 public:
  // Move*: world position; LocalMove*: local position in the parent's units; AnchorMove: anchored
  // position of a UI rectangle (x, y); Scale*: local scale; RotateZ: local rotation about z in
  // degrees; Alpha: colour alpha of a Graphic (Image, Text, ...); Value: a float handed to a
  // callback; Frames: sprite-frame animation of an Image; Call: a delayed call, nothing animated.
  // An X or Y kind changes that one coordinate only.
  enum class Kind {
    Move,
    MoveX,
    MoveY,
    LocalMove,
    LocalMoveX,
    LocalMoveY,
    AnchorMove,
    Scale,
    ScaleY,
    RotateZ,
    Alpha,
    Value,
    Frames,
    Call
  };

  Tween& SetEase(Ease ease);
  // Seconds to wait before starting; the start value is read when the wait is over.
  Tween& SetDelay(float seconds);
  // Restart: plays n times. PingPong: goes there and back n times (2n legs, ending at the start
  // value). n = -1 (any negative) loops for ever; 0 plays once.
  Tween& SetLoops(int n, LoopType type = LoopType::Restart);
  // Start value instead of the current one, applied when the tween starts. From(float) on a
  // vector kind means (v, v, v); From(Vec3) on a single-value kind uses x.
  Tween& From(float v);
  Tween& From(Vec3 v);
  Tween& From(Vec2 v) { return From(Vec3{v.x, v.y, 0}); }
  // The target is an offset from the start value instead of an absolute value.
  Tween& SetRelative(bool on = true);
  Tween& SetId(std::string id);
  // The one completion callback: fires once, after the last loop, with the final value applied.
  // Calling it again replaces the previous callback (for a delayed call: its call).
  Tween& OnComplete(std::function<void()> fn);
  // Runs after every frame the tween applied a value.
  Tween& OnUpdate(std::function<void()> fn);

  Kind kind() const { return kind_; }
  float duration() const { return duration_; }  // one leg, seconds
  float delay() const { return delay_; }
  int loops() const { return loops_; }
  LoopType loopType() const { return loopType_; }
  // Seconds from creation to completion, delay included; infinity for endless loops.
  double totalDuration() const;
  bool started() const { return started_; }
  // The value it runs to; valid once started. Single-value kinds use x.
  Vec3 endValue() const { return end_; }

 private:
  friend class TweenManager;
  friend class Sequence;
  Tween(TweenManager& manager, Kind kind, float seconds);

  void advance(double dt) override;
  void finish() override;
  // Brings the tween to t seconds after its creation (delay included); frameEnd is where the
  // frame's clock stands on the same scale. True once it is finished or dead.
  bool seek(double t, double frameEnd);
  // Back to its beginning for a sequence's next pass; captured values stay.
  void rewind();
  void begin();
  // Applies the final value and fires the update and completion callbacks.
  void conclude(double credit);
  int legCount() const;  // -1 for endless
  void show(float p, bool backward);
  void write(float e);
  Vec3 read() const;

  Kind kind_;
  Transform* transform_ = nullptr;
  Graphic* graphic_ = nullptr;
  float duration_;
  float delay_ = 0;
  Ease ease_ = Ease::Linear;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Vec3 to_, from_, start_, end_;
  bool hasFrom_ = false;
  bool relative_ = false;
  bool started_ = false;   // this pass has begun (a sequence's next pass begins again)
  bool captured_ = false;  // start and end values are read
  double elapsed_ = 0;
  std::function<void()> onComplete_, onUpdate_;
  std::function<void(float)> onValue_;
  std::vector<SpritePtr> frames_;
  int shownFrame_ = -1;
};

}  // namespace eng
