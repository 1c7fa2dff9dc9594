#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/tween/Playable.h"
#include "platform/tween/Tween.h"

namespace eng {

// A timeline of tweens, pauses and callbacks, driven by the TweenManager on scaled time:
//   Sequence& s = tweens.CreateSequence(&go);
//   s.Append(tweens.Scale(t, 1.f, 0.25f)).AppendInterval(0.15f).Append(tweens.LocalMove(t, p, 1.f))
//    .AppendCallback(fn).SetId("hint");
// A tween added here is owned and driven by the sequence only; configure it (duration, delay,
// loops, ease, from) before adding it, and add it before the sequence first runs. Events within
// one frame happen in time order, and a step that ends inside a frame hands the rest of that
// frame to the steps after it. Times are seconds from the start of a pass.
class Sequence : public Playable {
 public:
  // At the end of the timeline.
  Sequence& Append(Tween& tween);
  // At the same time as the previously added tween or interval.
  Sequence& Join(Tween& tween);
  // At `at` seconds from the start of a pass; the timeline grows if it ends later.
  Sequence& Insert(float at, Tween& tween);
  // A pause at the end of the timeline.
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float at, std::function<void()> fn);

  Sequence& SetId(std::string id);
  // Plays the timeline n times, each pass from the beginning; n < 0 for ever; 0 plays once.
  Sequence& SetLoops(int n);
  // The one completion callback, after the last pass; a second call replaces the first.
  Sequence& OnComplete(std::function<void()> fn);
  // Runs after every frame the sequence advanced.
  Sequence& OnUpdate(std::function<void()> fn);

  // Seconds of one pass.
  float duration() const { return static_cast<float>(duration_); }
  int loops() const { return loops_; }

 private:
  friend class TweenManager;
  explicit Sequence(TweenManager& manager) : Playable(manager) {}

  struct Step {
    double start = 0, end = 0;
    std::unique_ptr<Tween> tween;  // a tween step, or else a callback step
    std::function<void()> call;
    bool reached = false;
    bool done = false;
  };

  void advance(double dt) override;
  void finish() override;
  bool add(double at, Tween& tween);
  bool editable(const char* what) const;
  // Plays the current pass up to s seconds; frameEnd is where the frame's clock stands.
  void playTo(double s, double frameEnd);
  void rewind();
  void conclude(double credit);

  std::vector<Step> steps_;
  double duration_ = 0;
  double lastStart_ = 0;
  double pos_ = 0;  // seconds into the current pass
  int loops_ = 1;
  int pass_ = 0;
  bool running_ = false;
  std::function<void()> onComplete_, onUpdate_;
};

}  // namespace eng
