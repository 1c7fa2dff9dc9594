#include <gtest/gtest.h>

#include <cmath>

#include "interaction/Wiggle.h"
#include "support/EngineTest.h"

using eng::Vec3;

namespace {

// An object at local (10, 20, 0) with a Wiggle set as a scene would set it, then started.
class WiggleTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine->setDrawing(false);
  }
  Wiggle* make(bool canWiggle, float speed, Vec3 distance) {
    eng::GameObject* go = world().CreateObject("Smoke");
    go->transform().setLocalPosition({10, 20, 0});
    auto* w = go->AddComponent<Wiggle>();
    w->canWiggle = canWiggle;
    w->speed = speed;
    w->distance = distance;
    step();  // Start
    return w;
  }
  Vec3 at(const Wiggle* w) const { return w->transform().localPosition(); }
};

TEST_F(WiggleTest, StartsWithFourSecondWobblesThatQuickenToTheScenesSpeedExactly) {
  Wiggle* w = make(true, 1.05f, {30, 30, 0});
  EXPECT_FLOAT_EQ(w->speed, 4);
  run(0.35f);  // ten steps of 0.035 s
  EXPECT_NEAR(w->speed, 3.0f, 0.11f);
  run(1.2f);
  EXPECT_FLOAT_EQ(w->speed, 1.05f);  // the last step sets it, though 4 - 1.05 is no multiple of 0.1
}

TEST_F(WiggleTest, StopSlowsBackToFourSecondsThenFreezesWhereTheObjectIs) {
  Wiggle* w = make(true, 1.f, {30, 30, 0});
  run(2);
  ASSERT_FLOAT_EQ(w->speed, 1);
  w->StopWiggle();
  run(0.35f);
  EXPECT_TRUE(w->canWiggle);
  EXPECT_NEAR(w->speed, 2.0f, 0.11f);
  run(1.5f);
  EXPECT_FALSE(w->canWiggle);
  EXPECT_FLOAT_EQ(w->speed, 4);
  const Vec3 frozen = at(w);
  run(3);
  EXPECT_EQ(at(w), frozen);
}

TEST_F(WiggleTest, StaysStillUntilStartWiggleAndThenRampsFromFourSeconds) {
  Wiggle* w = make(false, 2.f, {30, 30, 0});
  run(3);
  EXPECT_EQ(at(w), (Vec3{10, 20, 0}));
  EXPECT_FLOAT_EQ(w->speed, 4);
  w->StartWiggle();
  EXPECT_TRUE(w->canWiggle);
  run(0.5f);
  EXPECT_LT(w->speed, 4);
  EXPECT_GT(w->speed, 2);
  run(1);
  EXPECT_FLOAT_EQ(w->speed, 2);
  run(3);
  EXPECT_NE(at(w), (Vec3{10, 20, 0}));
}

TEST_F(WiggleTest, WobblesWithinTheDistanceAndKeepsAZeroAxisFixed) {
  Wiggle* w = make(true, 0.5f, {40, 0, 5});
  float reachX = 0;
  for (int i = 0; i < 600; ++i) {
    step();
    const Vec3 p = at(w);
    ASSERT_LE(std::abs(p.x - 10), 40.001f);
    ASSERT_EQ(p.y, 20);
    ASSERT_LE(std::abs(p.z), 5.001f);
    reachX = std::max(reachX, std::abs(p.x - 10));
  }
  EXPECT_GT(reachX, 5);  // it does move
}

TEST_F(WiggleTest, TheCurveShapesEachWobbleOutAndBack) {
  // A curve that stays at 0.25 keeps every wobble halfway out for its first half.
  eng::GameObject* go = world().CreateObject("Flag");
  auto* w = go->AddComponent<Wiggle>();
  w->curve = {0, 0.25f, 1, 0.25f};
  w->canWiggle = true;
  w->speed = 4;  // no ramp needed: already at cruising speed
  w->distance = {100, 0, 0};
  step();
  float farthest = 0;
  for (int i = 0; i < 100; ++i) {
    step();
    farthest = std::max(farthest, std::abs(w->transform().localPosition().x));
  }
  EXPECT_LE(farthest, 50.001f);
  EXPECT_GT(farthest, 0);
}

}  // namespace
