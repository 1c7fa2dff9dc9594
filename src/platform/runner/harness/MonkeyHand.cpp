#include "platform/runner/harness/MonkeyHand.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/Engine.h"
#include "platform/input/Answers.h"
#include "platform/input/Input.h"
#include "platform/runner/harness/MonkeyTargets.h"
#include "platform/runner/harness/SceneWatch.h"
#include "platform/runner/harness/TargetFinder.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/App.h"
#include "platform/time/Time.h"

namespace eng {

namespace {

enum class Gesture { Tap, TapAnywhere, LongPress, Drag, Rub, TwoFingers, Burst, Back, Pause };

struct Weighted {
  Gesture gesture;
  const char* name;
  int weight;
};

// Mostly taps and drags on what answers the pointer; the rest keeps the odd cases coming.
constexpr std::array<Weighted, 9> kGestures = {{
    {Gesture::Tap, "tap", 30},
    {Gesture::TapAnywhere, "tap anywhere", 5},
    {Gesture::LongPress, "long press", 7},
    {Gesture::Drag, "drag", 28},
    {Gesture::Rub, "rub", 9},
    {Gesture::TwoFingers, "two fingers", 7},
    {Gesture::Burst, "burst of taps", 3},
    {Gesture::Back, "back key", 2},
    {Gesture::Pause, "pause", 6},
}};

constexpr double kTurn = 2 * 3.14159265358979;  // radians in a full swing
constexpr float kCell = 48;                     // pixels: places closer than this are one place for rewards
constexpr int kRewardWeight = 4;                // how much likelier a place is for each new state it brought
constexpr int kMostRewards = 3;                 // a hold ring's many fill levels must not make one place all there is
constexpr double kExplore = 0.5;
constexpr int kDetourWeight = 3;  // how much rarer a place is for each time it led back to where the child had been

MonkeyHand::Cell cellOf(Vec2 p) {
  return {static_cast<int>(p.x / kCell), static_cast<int>(p.y / kCell)};
}  // share of picks that ignore the rewards
constexpr float kNearby = 40;          // pixels within which a drop counts as where the drag began
constexpr double kLongestPress = 4.5;  // seconds
constexpr double kAnswerTapGap = 0.4;  // seconds from one tap of an answer to the next

}  // namespace

MonkeyHand::Stroke& MonkeyHand::addStroke(int id, double down, double up, Vec2 from, Vec2 to, float swing,
                                          float strokesPerSecond) {
  Stroke s;
  s.id = id;
  s.down = down;
  s.up = s.arrive = up;
  s.from = from;
  s.to = to;
  s.swing = swing;
  s.strokesPerSecond = strokesPerSecond;
  strokes_.push_back(s);
  return strokes_.back();
}

Vec2 MonkeyHand::anyPoint() {
  return {static_cast<float>(uniform(0, width_)), static_cast<float>(uniform(0, height_))};
}

Vec2 MonkeyHand::pick(const std::vector<Vec2>& points) {
  if (points.empty()) return anyPoint();
  return points[std::uniform_int_distribution<size_t>(0, points.size() - 1)(rng_)];
}

Vec2 MonkeyHand::pickRewarded(const std::vector<Vec2>& points) {
  if (points.empty()) return anyPoint();
  const bool explore = chance(kExplore);
  const auto& detours = detours_[startScene_];
  std::vector<double> weights;
  for (const Vec2& p : points) {
    const auto reward = rewards_.find(cellOf(p));
    const auto detour = detours.find(cellOf(p));
    const int rewarded = explore || reward == rewards_.end() ? 0 : std::min(reward->second, kMostRewards);
    weights.push_back((1.0 + kRewardWeight * rewarded) /
                      (1.0 + kDetourWeight * (detour == detours.end() ? 0 : detour->second)));
  }
  const Vec2 chosen = points[std::discrete_distribution<size_t>(weights.begin(), weights.end())(rng_)];
  aimedAt_.push_back(cellOf(chosen));
  return chosen;
}

void MonkeyHand::judge(Engine& engine) {
  const std::string& scene = engine.scenes().activeSceneName();
  if (scene != scene_) {
    scene_ = scene;
    ++visits_[scene];
    rewards_.clear();
    seen_.clear();
  }
  if (scene != startScene_ && !aimedAt_.empty()) leaving_ = {startScene_, aimedAt_};
  // Judged in the first scene with something to aim at, past any loading screen on the way.
  if (scene == startScene_ && !aimedAt_.empty() && !leaving_.from.empty() && leaving_.from != scene) {
    if (visits_[scene] > visits_[leaving_.from])
      for (const Cell& c : leaving_.cells) ++detours_[leaving_.from][c];
    leaving_ = {};
  }
  if (seen_.insert(SceneWatch::fingerprint(engine)).second)
    for (const Cell& c : aimedAt_) ++rewards_[c];
  aimedAt_.clear();
}

Vec2 MonkeyHand::touchable(const MonkeyTargets& t) {
  if (!t.interactive.empty() && chance(0.9)) return pickRewarded(t.interactive);
  return chance(0.5) ? pick(t.pictures) : anyPoint();
}

Vec2 MonkeyHand::destination(const MonkeyTargets& t, Vec2 from) {
  const double r = uniform(0, 1);
  std::vector<Vec2> away;  // a drop where the drag began goes nowhere
  for (const Vec2& z : t.dropZones)
    if ((z - from).length() > kNearby) away.push_back(z);
  if (r < 0.7 && !away.empty()) return pickRewarded(away);
  if (r < 0.8) return pick(t.pictures);
  if (r < 0.9) return pick(t.interactive);
  return anyPoint();
}

int MonkeyHand::start(Engine& engine, double now) {
  strokes_.clear();
  aimedAt_.clear();
  startScene_ = engine.scenes().activeSceneName();
  width_ = engine.app().screenWidth();
  height_ = engine.app().screenHeight();
  int total = 0;
  for (const Weighted& w : kGestures) total += w.weight;
  int roll = std::uniform_int_distribution<int>(0, total - 1)(rng_);
  const Weighted* chosen = &kGestures.back();
  for (const Weighted& w : kGestures)
    if ((roll -= w.weight) < 0) {
      chosen = &w;
      break;
    }
  gesture_ = chosen->name;
  if (answers_ > 0) {
    const std::vector<GameObject*> taps = engine.answers().current();
    if (!taps.empty() && chance(answers_)) {
      gesture_ = "answer";
      for (size_t i = 0; i < taps.size(); ++i) {
        const Vec2 at = TargetFinder::screenPointOf(*taps[i]);
        const double down = now + kAnswerTapGap * static_cast<double>(i);
        addStroke(0, down, down + 0.1, at, at);
      }
      return 0;
    }
  }
  const MonkeyTargets targets = MonkeyTargets::find(engine.world(), engine.events());
  const int finger = chance(0.8) ? 0 : 1;
  switch (chosen->gesture) {
    case Gesture::Tap: {
      const Vec2 at = touchable(targets);
      addStroke(finger, now, now + uniform(0, 0.25), at, at);
      break;
    }
    case Gesture::TapAnywhere: {
      const Vec2 at = anyPoint();
      addStroke(finger, now, now + uniform(0, 0.25), at, at);
      break;
    }
    case Gesture::LongPress: {
      const Vec2 at = touchable(targets);
      const double hold = uniform(0.4, kLongestPress);
      // Most presses hold still; some tremble a little, some slide off the object.
      const float tremble = chance(0.3) ? static_cast<float>(uniform(1, 4)) : 0.f;
      const bool slides = chance(0.1);
      Stroke& s = addStroke(finger, now, now + hold, at, slides ? anyPoint() : at, tremble, tremble > 0 ? 3.f : 0.f);
      if (!slides) s.arrive = now;
      break;
    }
    case Gesture::Drag: {
      const Vec2 from =
          !targets.draggable.empty() && chance(0.8) ? pickRewarded(targets.draggable) : touchable(targets);
      Stroke& s = addStroke(finger, now, now + uniform(0.1, 1.4), from, destination(targets, from));
      if (chance(0.3)) {  // on arrival, stir there before letting go
        s.up = s.arrive + uniform(1, 8);
        s.swing = static_cast<float>(uniform(20, 120));
        s.strokesPerSecond = static_cast<float>(uniform(0.8, 3));
        s.circles = chance(0.6);
      }
      break;
    }
    case Gesture::Rub: {
      const Vec2 at = chance(0.6) ? pickRewarded(targets.dropZones) : touchable(targets);
      Stroke& s = addStroke(finger, now, now + uniform(0.5, 9), at, at, static_cast<float>(uniform(20, 160)),
                            static_cast<float>(uniform(0.8, 4)));
      s.arrive = now;
      s.circles = chance(0.4);
      break;
    }
    case Gesture::TwoFingers: {
      // The second finger comes while the first is down and may lift first.
      const Vec2 a = touchable(targets), b = touchable(targets);
      const double firstUp = now + uniform(0.1, 3.5);
      const double secondDown = now + uniform(0, firstUp - now);
      addStroke(0, now, firstUp, a, chance(0.5) ? destination(targets, a) : a);
      addStroke(1 + (chance(0.5) ? 1 : 0), secondDown, secondDown + uniform(0, 3.5), b,
                chance(0.5) ? destination(targets, b) : b);
      break;
    }
    case Gesture::Burst: {
      // Several fingers down and up within one frame: nothing may hang on the event rate.
      const int taps = std::uniform_int_distribution<int>(2, 8)(rng_);
      for (int i = 0; i < taps; ++i) {
        const Vec2 at = touchable(targets);
        addStroke(i % 3, now, now, at, at);
      }
      break;
    }
    case Gesture::Back:
      engine.input().pushBackKey();
      pauseUntil_ = now + uniform(0, 0.5);
      return 1;
    case Gesture::Pause:
      pauseUntil_ = now + uniform(1, 8);
      return 0;
  }
  return 0;
}

Vec2 MonkeyHand::positionAt(const Stroke& s, double now) const {
  const double span = s.arrive - s.down;
  const float t = span > 0 ? static_cast<float>(std::clamp((now - s.down) / span, 0.0, 1.0)) : 1.f;
  Vec2 p = s.from + (s.to - s.from) * t;
  if (now < s.arrive) return p;
  const double angle = kTurn * s.strokesPerSecond * (now - s.arrive);
  if (s.swing > 0) p.x += s.swing * static_cast<float>(std::sin(angle));
  if (s.swing > 0 && s.circles) p.y += s.swing * static_cast<float>(std::cos(angle) - 1);
  return p;
}

int MonkeyHand::beforeFrame(Engine& engine) {
  const double now = engine.time().unscaledTime();
  Input& input = engine.input();
  int queued = 0;
  if (strokes_.empty()) {
    if (now < pauseUntil_) return 0;
    queued = start(engine, now);
    if (strokes_.empty()) return queued;  // a back key, or a pause begun
  }
  bool allLifted = true;
  // Strokes sharing a pointer follow one another (a burst): each goes down only after the last lifts.
  for (size_t i = 0; i < strokes_.size(); ++i) {
    Stroke& s = strokes_[i];
    bool busy = false;
    for (size_t j = 0; j < i; ++j) busy = busy || (strokes_[j].id == s.id && !strokes_[j].lifted);
    if (busy || now < s.down) {
      allLifted = allLifted && s.lifted;
      continue;
    }
    if (!s.pressed) {
      s.pressed = true;
      s.last = s.from;
      input.pushPointer(PointerPhase::Down, s.id, s.from);
      ++queued;
    }
    if (!s.lifted) {
      const Vec2 p = positionAt(s, now);
      if (p.x != s.last.x || p.y != s.last.y) {
        input.pushPointer(PointerPhase::Move, s.id, p);
        s.last = p;
        ++queued;
      }
      if (now >= s.up) {
        input.pushPointer(PointerPhase::Up, s.id, s.last);
        s.lifted = true;
        ++queued;
      }
    }
    allLifted = allLifted && s.lifted;
  }
  if (allLifted) {
    strokes_.clear();
    judge(engine);
    pauseUntil_ = now + (chance(0.1) ? uniform(0.5, 3) : uniform(0, 0.3));
  }
  return queued;
}

}  // namespace eng
