/*
 * Runs particle systems with simulated time and checks how many particles live, where they are and
 * which quads they draw. Most tests start from a system with a fixed burst and one-second lives,
 * change a few fields and call Play, so counts can be worked out by hand. The final test goes
 * through the real renderer to check drawing order among canvas siblings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/fx/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "support/EngineTest.h"

using namespace eng;

class ParticleSystemTest : public EngineTest {
 protected:
  // A system on a plain object; fields as a fixed burst with one-second lives.
  ParticleSystem* system() {
    auto* ps = world().CreateObject("Sparks")->AddComponent<ParticleSystem>();
    ps->burstCount = 12;
    // Equal minimum and maximum take the randomness out of the lifetime; tests do the same with
    // speed and size.
    ps->lifetimeMin = ps->lifetimeMax = 1;
    return ps;
  }
  // The quads the system draws with an identity mapping.
  static std::vector<Quad> drawn(const ParticleSystem& ps) {
    DrawList list;
    DrawContext ctx;
    ctx.list = &list;
    ps.draw(ctx);
    return list.quads;
  }
};

TEST_F(ParticleSystemTest, BurstEmitsItsCountAndParticlesExpireWithTheirLifetime) {
  ParticleSystem* ps = system();
  ps->lifetimeMin = 0.5f;
  ps->lifetimeMax = 1.f;
  EXPECT_FALSE(ps->isPlaying());
  ps->Play();
  // The burst is there as soon as Play returns, before time has moved.
  EXPECT_EQ(ps->particleCount(), 12);
  run(0.45f, 0.05f);
  EXPECT_EQ(ps->particleCount(), 12);
  for (const auto& p : ps->particles()) {
    EXPECT_GE(p.lifetime, 0.5f);
    EXPECT_LE(p.lifetime, 1.f);
  }
  // The total is now 1.05 s, just past the longest possible life of 1 s.
  run(0.6f, 0.05f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, EmissionRunsForTheDurationAndLoopsRepeatTheCycle) {
  ParticleSystem* ps = system();
  ps->burstCount = 2;
  ps->emissionRate = 10;
  // Lives of 10 s outlast the run, so the counts below show emission alone.
  ps->lifetimeMin = ps->lifetimeMax = 10;
  ps->Play();
  // 5 steps of 0.11 s make 0.55 s, which at ten a second is 5.5 and so 5 whole particles beside
  // the burst of 2.
  step(5, 0.11f);
  EXPECT_EQ(ps->particleCount(), 2 + 5);
  // The time is now 1.1 s, but emission ended with the one-second cycle, so the rate gives 10 and
  // not 11.
  step(5, 0.11f);
  EXPECT_EQ(ps->particleCount(), 2 + 10) << "the burst and ten a second for one second";
  EXPECT_FALSE(ps->isEmitting());

  ps->Clear();
  ps->looping = true;
  ps->Play();
  // 1.9 s hold a full cycle of 2 + 10 and 0.9 s of the next, 2 + 9. Two more steps reach 2.1 s,
  // which completes the second cycle and adds the third burst and one particle.
  step(19, 0.1f);
  EXPECT_EQ(ps->particleCount(), 2 + 10 + 2 + 9) << "each cycle brings its burst";
  step(2, 0.1f);
  EXPECT_EQ(ps->particleCount(), 2 + 10 + 2 + 10 + 2 + 1);
  ps->Stop();
  run(1.f, 0.1f);
  EXPECT_EQ(ps->particleCount(), 27);
  EXPECT_TRUE(ps->isPlaying()) << "living particles keep it playing after Stop";
}

// However large (or odd) the rate, emission fills up to maxParticles and no further.
TEST_F(ParticleSystemTest, AnyEmissionRateStaysWithinMaxParticles) {
  struct Case {
    float rate;
    int alive;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // Huge and infinite rates would overflow an integer count if converted before being limited;
  // negative ones must emit nothing, yet the looping system still counts as emitting.
  const Case cases[] = {{1e30f, 40}, {std::numeric_limits<float>::max(), 40}, {inf, 40}, {-1e30f, 0}, {-inf, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    ParticleSystem* ps = system();
    ps->burstCount = 0;
    ps->maxParticles = 40;
    ps->emissionRate = c.rate;
    // Lives of 0.25 s end within three steps of 0.1 s, so a full count at 0.3 s and 0.6 s shows
    // that the places of dead particles are filled again.
    ps->lifetimeMin = ps->lifetimeMax = 0.25f;
    ps->looping = true;
    ps->Play();
    step(3, 0.1f);
    EXPECT_EQ(ps->particleCount(), c.alive);
    step(3, 0.1f);
    EXPECT_EQ(ps->particleCount(), c.alive) << "it goes on emitting as particles die";
    EXPECT_TRUE(ps->isEmitting());
  }
}

TEST_F(ParticleSystemTest, ParticlesLeaveAlongTheConeAndFall) {
  struct Case {
    float direction, gravity;
    Vec2 expected;  // position after 0.5 s at 100 units a second
  };
  // Direction 0 points up and positive angles turn counter-clockwise, so 90 leads to negative x.
  // With gravity 200 the height is 100 * 0.5 - 0.5 * 200 * 0.5² = 25.
  const Case cases[] = {{0, 0, {0, 50}}, {90, 0, {-50, 0}}, {-90, 0, {50, 0}}, {0, 200, {0, 25}}};
  for (const Case& c : cases) {
    ParticleSystem* ps = system();
    ps->burstCount = 1;
    ps->spreadAngle = 0;
    ps->direction = c.direction;
    ps->gravity = c.gravity;
    ps->startSpeedMin = ps->startSpeedMax = 100;
    ps->Play();
    run(0.5f, 0.01f);
    ASSERT_EQ(ps->particleCount(), 1);
    const Vec2 p = ps->particles()[0].position;
    EXPECT_NEAR(p.x, c.expected.x, 0.5f) << "direction " << c.direction;
    EXPECT_NEAR(p.y, c.expected.y, 1.f) << "direction " << c.direction << " gravity " << c.gravity;
  }
}

TEST_F(ParticleSystemTest, FadeAndSizeFollowTheLife) {
  ParticleSystem* ps = system();
  ps->burstCount = 1;
  ps->startSpeedMin = ps->startSpeedMax = 0;
  ps->startSizeMin = ps->startSizeMax = 20;
  ps->endSizeFactor = 2;
  ps->startColor = {1, 0.5f, 0.5f, 0.8f};
  ps->Play();
  run(0.5f, 0.05f);
  auto quads = drawn(*ps);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_NEAR(quads[0].color.a, 0.4f, 0.01f) << "half its life: half the start alpha";
  EXPECT_NEAR(quads[0].color.g, 0.5f, 1e-6);
  EXPECT_NEAR(quads[0].corners[1].x - quads[0].corners[0].x, 30.f, 0.5f) << "half way from 20 to 40 units";

  ps->fadeOut = false;
  // No time passes between the two draws, so only the fade setting can account for the change from
  // 0.4 back to the start alpha of 0.8.
  EXPECT_NEAR(drawn(*ps)[0].color.a, 0.8f, 1e-6);
}

TEST_F(ParticleSystemTest, TimeScaleZeroFreezesParticlesAndEmission) {
  ParticleSystem* ps = system();
  ps->emissionRate = 20;
  ps->Play();
  run(0.2f, 0.05f);
  const int count = ps->particleCount();
  const Vec2 where = ps->particles()[0].position;
  engine->time().setTimeScale(0);
  run(3.f, 0.05f);
  EXPECT_EQ(ps->particleCount(), count);
  EXPECT_EQ(ps->particles()[0].position, where);
  engine->time().setTimeScale(1);
  // Together with the first 0.2 s this makes 2.2 s, past the one second of emission plus the
  // one-second life of the last particle.
  run(2.f, 0.05f);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, DrawsUnderACanvasInHierarchyOrder) {
  GameObject* canvas = makeCanvas();
  GameObject* back = makeUi("Back", canvas);
  back->AddComponent<Image>();
  GameObject* fx = makeUi("Fx", canvas);
  auto* ps = fx->AddComponent<ParticleSystem>();
  ps->burstCount = 5;
  ps->playOnAwake = true;
  // The component was added to an active object before playOnAwake was set, so the object has to
  // be switched off and on. The first burst survives the second switch, which is why 5 + 5 quads
  // are expected.
  for (int i = 0; i < 2; ++i) {  // play on awake plays on each enable
    fx->SetActive(false);
    fx->SetActive(true);
  }
  GameObject* front = makeUi("Front", canvas);
  front->AddComponent<Image>()->color = {0, 0, 1, 1};
  EXPECT_FALSE(ps->raycastTarget);
  step();
  const auto& quads = engine->renderer().lastFrame().quads;
  ASSERT_EQ(quads.size(), 2u + 5u + 5u) << "two images and two bursts between them";
  EXPECT_EQ(quads.back().color, (Color{0, 0, 1, 1}));
}
