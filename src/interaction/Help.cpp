/*
 * Runs the tutorial hand's three repeating hints. A public call stores its positions and flags,
 * then uses Invoke to start the private step of the same name after the delay; each step animates
 * the hand and arranges its own next round. The steps check canShowHelp, so StopHelp ends the
 * loops by clearing it and also removes the tweens and calls still pending.
 */
#include "interaction/Help.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/object/TypeRegistration.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

using eng::Vec3;

ENG_TYPE(Help, eng::Behaviour) {
  b.field("isShowingHelp", &Help::isShowingHelp);
  // The casts pick the overloads without arguments. Invoke and CancelInvoke use these same names,
  // so a renamed step has to change in all three places.
  b.op("ShowHelp", static_cast<void (Help::*)()>(&Help::ShowHelp));
  b.op("ShowBlinkHelp", static_cast<void (Help::*)()>(&Help::ShowBlinkHelp));
  b.op("ShowBackNForthHelp", static_cast<void (Help::*)()>(&Help::ShowBackNForthHelp));
  b.op("StopHelp", &Help::StopHelp);
}

namespace {
constexpr float kTravelSpeed = 5;  // world units a second
constexpr float kPopScale = 1.2f, kPopSeconds = 0.25f, kPause = 0.15f;
constexpr float kTapScale = 0.8f, kTapSeconds = 0.3f, kHideAfterTap = 0.4f, kRestAfterHide = 1.5f;
constexpr float kBlinkTimes[] = {0.1f, 0.3f, 0.5f, 0.7f};  // shown, hidden, shown, hidden
constexpr float kBlinkPeriod = 3;
constexpr int kBackNForthLoops = 2;
constexpr float kBackNForthHide = 0.4f, kBackNForthRest = 2;

// World units of the narrowest canvas (72 canvas units each): a popped hand reaches 2.53 below
// its fingertip and 2.22 to the right of it.
constexpr float kLowestStartY = -2.4f, kRightmostStartX = 4.4f;

float distance(Vec3 a, Vec3 b) {
  const Vec3 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}
}  // namespace

// With no child, helpHand stays empty and showHand does nothing.
void Help::Awake() {
  if (transform().childCount() == 0) {
    eng::Log::error("Help " + name() + " has no hand picture as its first child");
    return;
  }
  helpHand = &transform().GetChild(0)->gameObject();
  showHand(false);
}

Vec3 Help::startOnCanvas(Vec3 start) {
  return {std::min(start.x, kRightmostStartX), std::max(start.y, kLowestStartY), start.z};
}

void Help::ShowHelp(float delay) {
  canShowHelp = true;
  isShowingHelp = true;
  Invoke("ShowHelp", delay);
}

void Help::ShowHelp(Vec3 startPos, Vec3 endPos, float delay) { ShowHelp(startPos, endPos, delay, false); }

void Help::ShowHelp(Vec3 startPos, Vec3 endPos, float delay, bool _isLocal) {
  isLocal = _isLocal;
  helpStartPos = startPos;
  helpEndPos = endPos;
  ShowHelp(delay);
}

void Help::ShowHelp(eng::Transform& from, eng::Transform& to, Vec3 fromOffset, Vec3 toOffset) {
  canShowHelp = true;
  const Vec3 end = to.position();
  // The start takes all of fromOffset, while the end ignores the z of toOffset.
  ShowHelp(from.position() + fromOffset, Vec3{end.x + toOffset.x, end.y + toOffset.y, end.z}, 1.f);
}

void Help::ShowBlinkHelp(float delay) {
  canShowHelp = true;
  isShowingHelp = true;
  Invoke("ShowBlinkHelp", delay);
}

void Help::ShowBackNForthHelp(Vec3 pos, float delay, float tweenTime) {
  position = pos;
  t = tweenTime;
  canShowHelp = true;
  isShowingHelp = true;
  Invoke("ShowBackNForthHelp", delay);
}

void Help::ShowHelp() {
  if (!canShowHelp) return;
  eng::Transform& self = transform();
  // The object is placed before the hand is shown, so the hand does not flash at the spot where
  // the last round ended.
  if (isLocal) self.setLocalPosition(helpStartPos);
  else self.setPosition(helpStartPos);
  showHand(true);
  // Local ends are measured in the world too, so that the hand always travels at the same speed.
  const eng::Transform* parent = self.parent();
  const Vec3 endInWorld = isLocal && parent ? parent->localToWorld().apply(helpEndPos) : helpEndPos;
  // Ten units take 2 s. When start and end are the same, m is 0 and the hand just taps in place.
  const float m = distance(self.position(), endInWorld) / kTravelSpeed;
  eng::Sequence& seq = tweens().CreateSequence(&gameObject());
  seq.Append(tweens().Scale(self, 1.f, kPopSeconds).From(kPopScale).SetEase(eng::Ease::InBack));
  seq.AppendInterval(kPause);
  seq.Append(isLocal ? tweens().LocalMove(self, helpEndPos, m) : tweens().Move(self, helpEndPos, m));
  seq.Append(tweens().Scale(self, kTapScale, kTapSeconds).SetEase(eng::Ease::OutBounce));
  seq.AppendInterval(kHideAfterTap);
  seq.AppendCallback([this] { showHand(false); });
  // The hidden rest grows with the distance: for m = 2 a round is 0.25 + 0.15 + 2 + 0.3 + 0.4 s,
  // then 3.5 s hidden, 6.6 s in all.
  seq.AppendInterval(m + kRestAfterHide);
  // The next round reads the stored positions afresh, so it follows any change to them.
  seq.AppendCallback([this] { ShowHelp(); });
  animID = static_cast<int>(seq.handle().value);
}

void Help::ShowBlinkHelp() {
  if (!canShowHelp) return;
  eng::Sequence& seq = tweens().CreateSequence(&gameObject());
  bool on = true;
  for (float at : kBlinkTimes) {
    // The value of on is copied into each callback; a reference would outlive this function's
    // local.
    seq.InsertCallback(at, [this, on] { showHand(on); });
    on = !on;
  }
  animID = static_cast<int>(seq.handle().value);
  // Counted from the start of the flashes, which end at 0.7 s, so rounds do not overlap.
  Invoke("ShowBlinkHelp", kBlinkPeriod);
}

void Help::ShowBackNForthHelp() {
  if (!canShowHelp) return;
  showHand(true);
  // Slide there and back twice, rest hidden for a moment, then start again.
  eng::TweenManager& tw = tweens();
  tw.CreateSequence(&gameObject())
      .Append(tw.LocalMove(transform(), position, t).SetLoops(kBackNForthLoops, eng::LoopType::PingPong))
      .AppendInterval(kBackNForthHide)
      .AppendCallback([this] {
        showHand(false);
        Invoke("ShowBackNForthHelp", kBackNForthRest);
      });
}

void Help::StopHelp() {
  // Cleared first, so that a step which still runs returns at once.
  canShowHelp = false;
  tweens().Kill(eng::TweenHandle{static_cast<std::uint64_t>(animID)});
  if (eng::GameObject* hand = helpHand.get()) tweens().Kill(hand->transform());
  tweens().Kill(transform());
  CancelInvoke("ShowHelp");
  CancelInvoke("ShowBlinkHelp");
  CancelInvoke("ShowBackNForthHelp");
  showHand(false);
  // A hint cut short can leave the scale anywhere between the tap's 0.8 and the pop's 1.2.
  transform().setLocalScale({1, 1, 1});
  isShowingHelp = false;
}

void Help::showHand(bool on) {
  if (eng::GameObject* hand = helpHand.get()) hand->SetActive(on);
}
