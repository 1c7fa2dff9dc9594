#pragma once
#include <optional>

#include "platform/object/Behaviour.h"
#include "platform/object/Value.h"

class Station;

namespace eng {
class ParticleSystem;
}

// A small happy answer to a tap on the food where the tap has nothing to do: the picture hops up
// `height` and lands again in 0.35 s, with `sound` through the scene's Sfx. It stays away while
// the object's button can be pressed (the tap has work then) and while the scene's station says a
// tap has work (TapHasWork). Only the picture's local y moves, and it lands exactly where it
// began; `puff`, when set, throws its burst with each hop (a puff of steam off the grill); under
// calm motion the sound answers alone. Heights canvas units, times seconds of scaled game time.
class HappyBounce : public eng::Behaviour {
  ENG_COMPONENT(HappyBounce)
 public:
  static constexpr float kSeconds = 0.35f;
  eng::ClipPtr sound;
  eng::Ref<eng::ParticleSystem> puff;
  float height = 16;

  void Start() override;
  unsigned pointerHandlers() const override { return eng::kPointerDown; }
  void OnPointerDown(eng::PointerEvent& ev) override;

  bool isHopping() const { return restY_.has_value(); }
  // Ends a hop at once where it began: before the object is moved to another parent.
  void Land();

 private:
  bool tapHasWork() const;
  void land();

  eng::Ref<Station> station_;
  std::optional<float> restY_;  // the local y the hop started from, while it runs
};
