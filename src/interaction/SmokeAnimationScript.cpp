/*
 * Repeats a rising, growing and fading puff on one object. Start settles the starting height and
 * the first delay; after that SmokeAnimation starts the tweens and schedules itself again by name,
 * without an end condition.
 */
#include "interaction/SmokeAnimationScript.h"

#include "platform/object/TypeRegistration.h"
#include "platform/services/Random.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Graphic.h"

ENG_TYPE(SmokeAnimationScript, eng::Behaviour) {
  b.field("yPosFrom", &SmokeAnimationScript::yPosFrom);
  b.field("yPosTo", &SmokeAnimationScript::yPosTo);
  b.field("scaleFrom", &SmokeAnimationScript::scaleFrom);
  b.field("scaleTo", &SmokeAnimationScript::scaleTo);
  b.field("startDelay", &SmokeAnimationScript::startDelay);
  b.field("delayMin", &SmokeAnimationScript::delayMin);
  b.field("delayMax", &SmokeAnimationScript::delayMax);
  b.op("SmokeAnimation", &SmokeAnimationScript::SmokeAnimation);
}

namespace {
constexpr float kRiseSeconds = 3.5f;
constexpr float kFadeInSeconds = 1.5f, kFadeOutDelay = 0.4f, kFadeOutSeconds = 1.8f;
constexpr float kExtraWait = 2;  // seconds after the rise before the next puff, besides the random part
}  // namespace

void SmokeAnimationScript::Start() {
  if (yPosFrom == -1) yPosFrom = transform().localPosition().y;
  Invoke("SmokeAnimation", startDelay);
}

void SmokeAnimationScript::SmokeAnimation() {
  // From puts the object back at its starting height and, below, its starting size, so a puff does
  // not go on from where the last one ended.
  tweens().LocalMoveY(transform(), yPosTo, kRiseSeconds).From(yPosFrom);
  tweens().Scale(transform(), scaleTo, kRiseSeconds).From(scaleFrom);
  if (eng::Graphic* picture = gameObject().GetComponent<eng::Graphic>()) {
    eng::TweenManager& tw = tweens();
    // The fades take 1.5 + 0.4 + 1.8 = 3.7 s, a little past the 3.5 s rise, so the wait for the
    // next puff must be longer than that.
    tw.CreateSequence(picture)
        .Append(tw.Alpha(*picture, 1, kFadeInSeconds))
        .AppendInterval(kFadeOutDelay)
        .Append(tw.Alpha(*picture, 0, kFadeOutSeconds));
  }
  // With r = 2 the sum below is 7.5 and the wait 7 s.
  const int r = random().Range(delayMin, delayMax);
  // Whole seconds only: the sum is cut to its integer part, so r = 0 comes back after 5 s.
  Invoke("SmokeAnimation", static_cast<float>(static_cast<int>(static_cast<float>(r) + kExtraWait + kRiseSeconds)));
}
