#pragma once
#include <optional>

#include "platform/object/Behaviour.h"
#include "platform/tween/Playable.h"

class Item;
class Station;

// A gentle answer to a press on an item whose turn has not come, on the item's own object: when
// its Item is locked and the scene's station ("SceneManager") says the item waits for its turn,
// the item wags its head, a little turn each way about its resting angle for 0.4 s, while the
// station plays its not-yet sound and points the hand at the item in turn (under calm motion the
// item stays still). Nothing but the
// picture's angle changes, and it ends exactly where it began. Angles degrees, times seconds of
// scaled game time.
class NotYet : public eng::Behaviour {
  ENG_COMPONENT(NotYet)
 public:
  static constexpr float kSeconds = 0.4f;
  static constexpr float kDegrees = 9;  // the widest turn, at the start of the wag

  void Start() override;
  unsigned pointerHandlers() const override { return eng::kPointerDown; }
  void OnPointerDown(eng::PointerEvent& ev) override;

  bool isWagging() const { return restAngle_.has_value(); }

 private:
  void wag();
  void stop();

  eng::Ref<Item> item_;
  eng::Ref<Station> station_;
  std::optional<float> restAngle_;  // the z angle the wag started from, while it runs
  eng::TweenHandle wagTween_;
};
