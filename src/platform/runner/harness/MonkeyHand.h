#pragma once
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace eng {

class Engine;
struct MonkeyTargets;

// A child's hands at random, from a seed: taps, long presses, drags of items onto what they meet, rubs and stirs, two
// fingers at once, bursts of taps in one frame, the back key and idle pauses; told to, now and then the taps of an
// answer the game posted (eng::Answers), as a grown-up who knows it. Aimed mostly at what is on screen, interactive
// objects first, more often at the places where a gesture of this scene visit brought something new to the screen (a
// seasoning's plate, a button that opened a panel) and less often at those that led back to a scene visited more often
// than the one left (home from a station), so that it gets deep into the routes instead of circling their first steps.
// Call beforeFrame() before each engine step; it queues that frame's input.
class MonkeyHand {
 public:
  // `answers`: the chance that a gesture, while an answer is posted, taps it.
  explicit MonkeyHand(std::uint64_t seed, double answers = 0) : rng_(seed), answers_(answers) {}

  // Goes on with the gesture in progress, or starts the next one at a pause's end. Returns the
  // input events it queued (pointer changes and back keys).
  int beforeFrame(Engine& engine);
  // The gesture in progress, for reports.
  const char* gesture() const { return gesture_; }

 public:
  using Cell = std::pair<int, int>;  // a square of the screen, a few fingertips wide

 private:
  // One finger's part of a gesture: down at `down` seconds, up at `up`, moving from `from` to
  // `to` until `arrive`, from then on swinging by `swing` pixels `strokesPerSecond` times a second.
  struct Stroke {
    int id = 0;
    double down = 0, up = 0, arrive = 0;
    Vec2 from, to;
    float swing = 0, strokesPerSecond = 0;
    bool circles = false;  // the swing goes round (stirring) instead of side to side
    bool pressed = false, lifted = false;
    Vec2 last;
  };

  // Picks the next gesture from what is on screen; returns the events queued at once (a back key).
  int start(Engine& engine, double now);
  Vec2 positionAt(const Stroke& s, double now) const;
  Vec2 anyPoint();
  Vec2 pick(const std::vector<Vec2>& points);
  // As pick, but places that brought something new are likelier; marks the place for this gesture.
  Vec2 pickRewarded(const std::vector<Vec2>& points);
  // After a gesture: rewards its places when the screen shows a state new to this scene visit.
  void judge(Engine& engine);
  // Mostly an interactive object, else a picture or anywhere.
  Vec2 touchable(const MonkeyTargets& t);
  // Where a drag ends: mostly a trigger area, else a picture, an interactive object or anywhere.
  Vec2 destination(const MonkeyTargets& t, Vec2 from);
  double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
  bool chance(double p) { return uniform(0, 1) < p; }
  Stroke& addStroke(int id, double down, double up, Vec2 from, Vec2 to, float swing = 0, float strokesPerSecond = 0);

  std::mt19937_64 rng_;
  double answers_ = 0;
  std::vector<Stroke> strokes_;
  double pauseUntil_ = 0;
  int width_ = 1, height_ = 1;
  std::string scene_;       // the scene visit the rewards belong to
  std::string startScene_;  // where the gesture in progress began
  std::map<Cell, int> rewards_;
  std::unordered_set<std::uint64_t> seen_;              // screen states of this visit
  std::vector<Cell> aimedAt_;                           // the rewarded picks of the gesture in progress
  std::map<std::string, int> visits_;                   // scene visits of this session
  std::map<std::string, std::map<Cell, int>> detours_;  // by scene: places that led backwards
  struct Leaving {
    std::string from;
    std::vector<Cell> cells;
  } leaving_;  // the gesture that last left a scene, until the next scene to aim in judges it
  const char* gesture_ = "pause";
};

}  // namespace eng
