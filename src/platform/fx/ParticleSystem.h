#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/object/Value.h"
#include "platform/ui/Graphic.h"

namespace eng {

// Sprites thrown from the object's origin that move, fall, spin, grow or shrink and fade over their
// lives. Particles live in the object's local units (canvas units under a canvas, world units
// elsewhere) and are drawn in hierarchy order like any graphic, tinted by `color` and `startColor`.
// Play emits a burst of burstCount, then emissionRate particles a second for `duration` seconds;
// a looping system starts a new cycle (burst included) every `duration` seconds until Stop.
// Time is scaled game time, so a time scale of 0 freezes it. Under calm motion (Motion.h) Play
// does nothing.
class ParticleSystem : public Graphic {
  ENG_COMPONENT(ParticleSystem)
 public:
  ParticleSystem() { raycastTarget = false; }
  // The most particles alive, in a burst or a second that scene data may ask for: each one costs
  // memory and a quad a frame.
  static constexpr int kMostParticles = 10000;

  SpritePtr sprite;        // null draws flat squares
  int burstCount = 10;     // particles emitted at the start of each cycle
  float emissionRate = 0;  // particles per second during a cycle; 0 for bursts only
  float duration = 1;      // seconds of a cycle
  bool looping = false;
  bool playOnAwake = false;                        // plays each time it is enabled
  int maxParticles = 500;                          // emission stops while this many are alive
  float startSpeedMin = 100, startSpeedMax = 200;  // units a second
  float direction = 0;                     // degrees of the cone's axis: 0 is up (+y), positive turns counter-clockwise
  float spreadAngle = 360;                 // degrees: full width of the cone around `direction`
  float gravity = 0;                       // units a second squared, pulling towards -y
  float lifetimeMin = 1, lifetimeMax = 1;  // seconds
  float startSizeMin = 20, startSizeMax = 20;  // units: width; height follows the sprite's aspect
  float endSizeFactor = 1;                     // size at the end of life as a factor of the start size
  Color startColor;
  bool fadeOut = true;         // alpha falls linearly to 0 over each particle's life
  float rotationSpeedMax = 0;  // degrees a second; each particle spins at a random rate in ±this

  void Play();
  // Ends emission; living particles finish their lives.
  void Stop();
  // Removes every living particle.
  void Clear();
  bool isEmitting() const { return emitting_; }
  // Emitting, or particles still alive.
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  void OnEnable() override;
  void Update(float dt) override;
  void draw(DrawContext& ctx) const override;
  bool hit(Vec2) const override { return false; }
  void heldSprites(std::vector<const Sprite*>& out) const override { out.push_back(sprite.get()); }

  // One living particle, in the object's local units.
  struct Particle {
    Vec2 position, velocity;
    float age = 0, lifetime = 1;
    float size = 1;                // start size
    float rotation = 0, spin = 0;  // degrees, degrees a second
  };
  const std::vector<Particle>& particles() const { return particles_; }

 private:
  void emit(int count);
  void startCycle();

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float cycleTime_ = 0;        // seconds into the current cycle
  double emittedInCycle_ = 0;  // due by the emission rate so far, burst not included
};

}  // namespace eng
