#include "platform/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/TraceEvents.h"
#include "platform/object/TypeRegistration.h"
#include "platform/render/Texture.h"
#include "platform/services/Motion.h"
#include "platform/services/Random.h"

namespace eng {

ENG_TYPE(ParticleSystem, Graphic) {
  b.field("sprite", &ParticleSystem::sprite);
  b.field("burstCount", &ParticleSystem::burstCount).atMost(kMostParticles);
  b.field("emissionRate", &ParticleSystem::emissionRate).atMost(kMostParticles);
  b.field("duration", &ParticleSystem::duration);
  b.field("looping", &ParticleSystem::looping);
  b.field("playOnAwake", &ParticleSystem::playOnAwake);
  b.field("maxParticles", &ParticleSystem::maxParticles).atMost(kMostParticles);
  b.field("startSpeedMin", &ParticleSystem::startSpeedMin);
  b.field("startSpeedMax", &ParticleSystem::startSpeedMax);
  b.field("direction", &ParticleSystem::direction);
  b.field("spreadAngle", &ParticleSystem::spreadAngle);
  b.field("gravity", &ParticleSystem::gravity);
  b.field("lifetimeMin", &ParticleSystem::lifetimeMin);
  b.field("lifetimeMax", &ParticleSystem::lifetimeMax);
  b.field("startSizeMin", &ParticleSystem::startSizeMin);
  b.field("startSizeMax", &ParticleSystem::startSizeMax);
  b.field("endSizeFactor", &ParticleSystem::endSizeFactor);
  b.field("startColor", &ParticleSystem::startColor);
  b.field("fadeOut", &ParticleSystem::fadeOut);
  b.field("rotationSpeedMax", &ParticleSystem::rotationSpeedMax);
  b.op("Play", &ParticleSystem::Play);
  b.op("Stop", &ParticleSystem::Stop);
  b.op("Clear", &ParticleSystem::Clear);
}

void ParticleSystem::Play() {
  // Calm motion throws nothing: every burst is decoration, never what the child must see.
  if (ReducedMotion(prefs())) return;
  traceParticles(trace(), name());
  startCycle();
  // A cycle of no length is only its burst.
  emitting_ = duration > 0;
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::startCycle() {
  cycleTime_ = 0;
  emittedInCycle_ = 0;
  emit(burstCount);
}

void ParticleSystem::emit(int count) {
  Random& rng = random();
  const float half = spreadAngle * 0.5f;
  for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
    Particle p;
    const float angle = (direction + rng.Range(-half, half)) * kDegToRad;
    const float speed = rng.Range(startSpeedMin, startSpeedMax);
    p.velocity = {-std::sin(angle) * speed, std::cos(angle) * speed};
    p.lifetime = std::max(rng.Range(lifetimeMin, lifetimeMax), 1e-4f);
    p.size = rng.Range(startSizeMin, startSizeMax);
    p.spin = rng.Range(-rotationSpeedMax, rotationSpeedMax);
    particles_.push_back(p);
  }
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::Update(float dt) {
  if (dt <= 0) return;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position = p.position + p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  // In place and in order, so older particles keep drawing below newer ones and nothing is allocated.
  particles_.erase(
      std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
      particles_.end());
  // A long frame may cross several cycle ends; each new cycle brings its burst.
  float remaining = dt;
  while (emitting_ && remaining > 0) {
    if (duration <= 0) {
      emitting_ = false;
      break;
    }
    const float left = duration - cycleTime_;
    const bool ends = remaining >= left;
    cycleTime_ = ends ? duration : cycleTime_ + remaining;
    remaining = ends ? remaining - left : 0;
    // Counted from the cycle's start rather than summed per frame, so a cycle emits exactly
    // rate * duration whatever the frame times (the small margin absorbs float rounding). Kept in
    // a double, with an infinite rate taken as the largest float, and bounded by the room left
    // before it becomes an int, so that no rate can overflow it.
    const double rate = std::min<double>(emissionRate, std::numeric_limits<float>::max());
    const double due = std::floor(rate * cycleTime_ + 1e-4);
    const double fresh = due - emittedInCycle_;
    const int room = std::max(0, maxParticles - particleCount());
    if (fresh > 0) emit(fresh < room ? static_cast<int>(fresh) : room);
    emittedInCycle_ = due;
    if (!ends) continue;
    if (looping) startCycle();
    else emitting_ = false;
  }
}

void ParticleSystem::draw(DrawContext& ctx) const {
  if (!ctx.list || (ctx.clipped && (ctx.clip.w <= 0 || ctx.clip.h <= 0))) return;  // wholly masked off
  const TexturePtr texture = sprite ? sprite->texture() : nullptr;
  const Rect source = sprite ? sprite->pixels() : Rect{};
  const Vec2 native = sprite ? sprite->nativeSize() : Vec2{1, 1};
  const float aspect = native.x > 0 ? native.y / native.x : 1.f;
  for (const Particle& p : particles_) {
    const float life = std::clamp(p.age / p.lifetime, 0.f, 1.f);
    const float width = p.size * lerp(1.f, endSizeFactor, life);
    Quad q;
    q.texture = texture;
    q.source = source;
    q.clipped = ctx.clipped;
    q.clip = ctx.clip;
    q.color = {color.r * startColor.r, color.g * startColor.g, color.b * startColor.b,
               color.a * startColor.a * (fadeOut ? 1.f - life : 1.f) * ctx.alpha};
    if (q.color.a <= 0 || width <= 0) continue;
    // The unit square around the particle, turned and sized, then taken to screen pixels.
    const Affine m = ctx.toScreen * Affine::trs({p.position.x, p.position.y, 0}, p.rotation, {width, width * aspect});
    q.corners[0] = m.apply(Vec2{-0.5f, 0.5f});
    q.corners[1] = m.apply(Vec2{0.5f, 0.5f});
    q.corners[2] = m.apply(Vec2{0.5f, -0.5f});
    q.corners[3] = m.apply(Vec2{-0.5f, -0.5f});
    ctx.list->quads.push_back(q);
  }
}

}  // namespace eng
