#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/object/Object.h"

namespace eng {

class EventSystem;
class GameObject;
class Highlight;
class Input;
class Prefs;
class Trace;
class World;
struct DrawList;
struct View;

// How soon the highlight offers an object (Component::focusRank): lower first, then in reading order.
namespace focusRank {
inline constexpr int kOffered = 0;  // what an object asked for (Focus::offer), such as a held thing's targets
inline constexpr int kInTurn = 1;   // what the scene waits for the child to take or touch
inline constexpr int kButton = 2;
}  // namespace focusRank

// The keyboard's and the switch's highlight over what can act now: every active object with a
// component that ranks it (Component::focusRank) whose middle is not covered by another picture
// (a dialog hides the scene behind it), and what an object offers. Next and previous move it
// (it appears at the first key); choose presses pointer 0 at the highlighted object's middle and
// lifts it when the key lifts, so whatever answers a finger answers the key. A finger's press
// hides it again. With the setting `SwitchScan` = 1 it is always shown and moves on by itself
// every `ScanTenths` tenths of a second (default 15) of unscaled game time while choose is up.
// Whenever something ranked sooner than all before it comes, the highlight goes to it.
// Each move while shown writes a `focus` trace event naming the object.
class Focus {
 public:
  Focus();
  ~Focus();
  Focus(const Focus&) = delete;
  Focus& operator=(const Focus&) = delete;

  // Once a frame, before the frame's pointer input is dispatched: reads the highlight's keys.
  void update(Input& input, const EventSystem& events, World& world, Prefs& prefs, Trace& trace, float unscaledDt);
  // The outline around the highlighted object, while shown.
  void draw(DrawList& list, const View& view) const;

  GameObject* current() const { return current_.get(); }
  bool shown() const { return shown_; }
  // `owner` offers `choices` first, until it withdraws them, becomes inactive or is gone.
  void offer(GameObject& owner, std::vector<Ref<GameObject>> choices);
  void withdraw(const GameObject& owner);

 private:
  struct Candidate {
    GameObject* object;
    int rank;
  };
  std::vector<Candidate> candidates(const EventSystem& events, World& world) const;
  void moveTo(const Candidate& c, Trace& trace);
  void step(const std::vector<Candidate>& list, int by, Trace& trace);

  Ref<GameObject> current_;
  static constexpr int kNoRank = 1 << 30;
  int soonestRank_ = kNoRank;  // the soonest rank offered at the last update
  bool shown_ = false;
  bool choosing_ = false;  // choose is down and its press went out
  Vec2 chosenAt_;          // screen pixels, y up
  float scanClock_ = 0;    // seconds since the highlight last moved, while scanning
  Ref<GameObject> offerOwner_;
  std::vector<Ref<GameObject>> offered_;
  std::unique_ptr<Highlight> highlight_;
};

}  // namespace eng
