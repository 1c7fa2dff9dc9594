/*
 * Plays the position, scale, rotation and alpha settings of a component as separate tweens in the
 * shared manager. PlayFromStart stops the earlier run, puts the object in its from-state and
 * creates one tween for each part switched on, keeping the handles in running_. Stop and isPlaying
 * reach the tweens only through those handles. Disabling the component stops playback.
 */
#include "platform/tween/TransformTween.h"

#include "platform/object/TypeRegistration.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Graphic.h"

namespace eng {

ENG_TYPE(TransformTween, Component) {
  b.field("animatePosition", &TransformTween::animatePosition);
  b.field("fromPosition", &TransformTween::fromPosition);
  b.field("toPosition", &TransformTween::toPosition);
  b.field("animateScale", &TransformTween::animateScale);
  b.field("fromScale", &TransformTween::fromScale);
  b.field("toScale", &TransformTween::toScale);
  b.field("animateRotation", &TransformTween::animateRotation);
  b.field("fromRotation", &TransformTween::fromRotation);
  b.field("toRotation", &TransformTween::toRotation);
  b.field("animateAlpha", &TransformTween::animateAlpha);
  b.field("fromAlpha", &TransformTween::fromAlpha);
  b.field("toAlpha", &TransformTween::toAlpha);
  b.field("duration", &TransformTween::duration);
  b.field("delay", &TransformTween::delay);
  b.field("ease", &TransformTween::ease, easeNames());
  // Keep these names in the order of the Loop values, as easeNames() is kept in the order of Ease.
  b.field("loopType", &TransformTween::loopType, {"Once", "Restart", "PingPong"});
  b.field("loops", &TransformTween::loops);
  b.field("playOnEnable", &TransformTween::playOnEnable);
  b.op("PlayFromStart", &TransformTween::PlayFromStart);
  b.op("Stop", &TransformTween::Stop);
}

void TransformTween::PlayFromStart() {
  // Without this, a second play would leave two sets of tweens writing the same properties.
  Stop();
  TweenManager& manager = tweens();
  Transform& t = transform();
  // Null both when alpha is switched off and when the object has no Graphic, so one test below
  // covers the two cases.
  Graphic* graphic = animateAlpha ? gameObject().GetComponent<Graphic>() : nullptr;
  auto configure = [&](Tween& tw) {
    tw.SetEase(ease).SetDelay(delay);
    // Once falls through both tests, so the loops field has no effect on it.
    if (loopType == Loop::Restart) tw.SetLoops(loops, LoopType::Restart);
    else if (loopType == Loop::PingPong) tw.SetLoops(loops, LoopType::PingPong);
    running_.push_back(tw.handle());
  };
  // The from-state is shown at once, through the delay, not only when the tweens start.
  if (animatePosition) {
    if (t.isRect()) {
      t.setAnchoredPosition(fromPosition.xy());
      // From gets the same value that was just set, so the tween starts there even if something
      // else moves the object during the delay.
      configure(manager.AnchorMove(t, toPosition.xy(), duration).From(fromPosition.xy()));
    } else {
      t.setLocalPosition(fromPosition);
      configure(manager.LocalMove(t, toPosition, duration).From(fromPosition));
    }
  }
  if (animateScale) {
    t.setLocalScale(fromScale);
    configure(manager.Scale(t, toScale, duration).From(fromScale));
  }
  if (animateRotation) {
    t.setLocalRotation(fromRotation);
    configure(manager.RotateZ(t, toRotation, duration).From(fromRotation));
  }
  if (graphic) {
    graphic->color.a = fromAlpha;
    configure(manager.Alpha(*graphic, toAlpha, duration).From(fromAlpha));
  }
}

void TransformTween::Stop() {
  TweenManager& manager = tweens();
  for (TweenHandle h : running_) manager.Kill(h);
  running_.clear();
}

bool TransformTween::isPlaying() const {
  const TweenManager& manager = tweens();
  // The parts run as separate tweens, so one still running is enough.
  for (TweenHandle h : running_)
    if (manager.IsTweening(h)) return true;
  return false;
}

// After a disable this begins again from the from-state; nothing is resumed, because Stop dropped
// the handles.
void TransformTween::OnEnable() {
  if (playOnEnable) PlayFromStart();
}

void TransformTween::OnDisable() { Stop(); }

}  // namespace eng
