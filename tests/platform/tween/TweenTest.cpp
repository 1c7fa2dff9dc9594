/*
 * Checks TweenManager by advancing the engine with chosen frame times and reading back where the
 * tweened values stand. Each test makes its tweens through tweens(), chaining options such as
 * From, SetDelay or SetLoops where it needs them, then calls run or step and compares positions,
 * colours, sprites or callback counts. The expected values are worked out by hand, except in the
 * looping test, which compares with its own reference function.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Texture.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

using namespace eng;

class TweenTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The tests read transforms, colours, sprites and counters but no pixels, so the frames can go
    // undrawn.
    engine->setDrawing(false);
    go = world().CreateObject("Mover");
  }
  TweenManager& tweens() { return engine->tweens(); }
  Transform& tf() { return go->transform(); }
  float x() const { return go->transform().localPosition().x; }

  GameObject* go = nullptr;
};

TEST_F(TweenTest, LinearMoveIsHalfwayAtHalfTimeAndEndsExactlyOnTarget) {
  int completions = 0;
  tweens().Move(tf(), {10, -4, 2}, 1.f).OnComplete([&] { ++completions; });
  run(0.5f);
  EXPECT_NEAR(tf().position().x, 5.f, 1e-4f);
  EXPECT_NEAR(tf().position().y, -2.f, 1e-4f);
  EXPECT_NEAR(tf().position().z, 1.f, 1e-4f);
  run(0.5f);
  EXPECT_EQ(tf().position(), (Vec3{10, -4, 2}));
  EXPECT_EQ(completions, 1);
  // Another second past the end shows that completion is not reported twice and that the finished
  // tween no longer counts for this transform.
  run(1.f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tweens().IsTweening(tf()));
}

TEST_F(TweenTest, EaseShapesTheMotion) {
  tweens().LocalMoveX(tf(), 100.f, 1.f).SetEase(Ease::OutBack);
  run(0.5f, 0.05f);
  // OutBack at half time gives 1 - 2.70158 * 0.125 + 1.70158 * 0.25 = 1.0876975, which on a 0 to
  // 100 move is 108.76975.
  EXPECT_NEAR(x(), 108.76975f, 1e-3f) << "overshoots past the target halfway";
  run(0.5f, 0.05f);
  EXPECT_EQ(x(), 100.f);
}

// A reference of where a looping 0 -> 10 tween stands at time t.
static float loopReference(LoopType type, float leg, double t) {
  // Odd-numbered legs of a PingPong run backwards. With leg 0.5 and t 0.6, legs is 1.2 and frac
  // 0.2; leg 1 is odd, so the value is 10 * (1 - 0.2) = 8, where Restart would give 2.
  const double legs = t / leg;
  const double frac = legs - std::floor(legs);
  const bool back = type == LoopType::PingPong && static_cast<long long>(std::floor(legs)) % 2 == 1;
  return static_cast<float>(10 * (back ? 1 - frac : frac));
}

TEST_F(TweenTest, LoopsCountLegsAndCarryLeftoverTimeWithUnevenFrames) {
  struct Case {
    LoopType type;
    int loops;
    float leg;
    int legs;
    float endValue;
  };
  // A Restart loop is one leg, but a PingPong loop is two, out and back. So 2 PingPong loops of
  // 0.285 s last 4 legs, 1.14 s, and end at the start value 0 rather than at 10.
  const Case cases[] = {{LoopType::Restart, 3, 0.4f, 3, 10.f},
                        {LoopType::PingPong, 2, 0.285f, 4, 0.f},
                        {LoopType::PingPong, 1, 0.5f, 2, 0.f}};
  const float dts[] = {0.013f, 0.029f, 0.041f, 0.007f, 0.022f};
  for (const Case& c : cases) {
    // A new object per case starts at 0 again and carries no tween over from the case before.
    GameObject* o = world().CreateObject("Looper");
    int completions = 0;
    tweens().LocalMoveX(o->transform(), 10.f, c.leg).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
    const double total = static_cast<double>(c.leg) * c.legs;
    double t = 0;
    // Goes 0.1 s past the end, so that some frames also check the resting value and the single
    // completion.
    for (int i = 0; t < total + 0.1; ++i) {
      const float dt = dts[i % 5];
      step(1, dt);
      t += dt;
      const float at = o->transform().localPosition().x;
      const double frac = t / c.leg - std::floor(t / c.leg);
      // Within 1e-4 of the end neither branch asserts, because rounding in the summed times may
      // put completion on either side of it.
      if (t < total - 1e-4) {
        // Around a leg boundary Restart jumps from 10 to 0, so a tiny difference in time would
        // compare opposite ends of the leg.
        if (frac > 1e-3 && frac < 1 - 1e-3) {
          EXPECT_NEAR(at, loopReference(c.type, c.leg, t), 1e-3f) << "t=" << t;
        }
        EXPECT_EQ(completions, 0) << "t=" << t;
      } else if (t > total + 1e-4) {
        EXPECT_EQ(at, c.endValue) << "t=" << t;
        EXPECT_EQ(completions, 1) << "t=" << t;
      }
    }
  }
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
  int completions = 0;
  tweens().LocalMoveX(tf(), 10.f, 0.25f).SetLoops(-1, LoopType::PingPong).OnComplete([&] { ++completions; });
  // 10.125 s is 324 frames of 0.03125 s, both exact in binary, and 40.5 legs of 0.25 s. Leg 40 is
  // even and so runs forward, and half of it done gives 5.
  run(10.125f, 0.03125f);
  EXPECT_NEAR(x(), 5.f, 1e-3f);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(tweens().IsTweening(*go));
}

TEST_F(TweenTest, FromValueReplacesTheStartAndAppliesWhenTheDelayEnds) {
  tf().setLocalPosition({7, 3, 0});
  tweens().LocalMoveX(tf(), 120.f, 1.f).From(40.f).SetDelay(0.5f);
  run(0.25f, 0.05f);
  EXPECT_EQ(x(), 7.f) << "untouched during the delay";
  run(0.75f, 0.05f);
  // One second in all less the 0.5 s delay leaves the tween half done: 40 + (120 - 40) / 2 = 80.
  // Starting from 7 would have given 63.5.
  EXPECT_NEAR(x(), 80.f, 1e-3f);
  run(1.f, 0.05f);
  EXPECT_EQ(x(), 120.f);
  EXPECT_EQ(tf().localPosition().y, 3.f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenStartsNotWhenMade) {
  tweens().LocalMoveX(tf(), 120.f, 1.f).SetDelay(0.5f);
  run(0.25f, 0.05f);
  tf().setLocalPosition({20, 0, 0});
  run(0.75f, 0.05f);
  // 20 + (120 - 20) / 2 = 70; a start value read when the tween was made would give 60.
  EXPECT_NEAR(x(), 70.f, 1e-3f) << "halfway from 20, where it stood after the delay";
}

TEST_F(TweenTest, RelativeTargetIsAnOffsetFromTheStart) {
  tf().setLocalPosition({0, 10, 0});
  tweens().LocalMoveY(tf(), 50.f, 0.5f).SetRelative();
  tweens().Scale(tf(), Vec3{1, 1, 1}, 0.5f).From(0.8f);
  run(1.f);
  // The start 10 plus the offset 50, where an absolute target would end at 50.
  EXPECT_EQ(tf().localPosition().y, 60.f);
  EXPECT_EQ(tf().localScale(), (Vec3{1, 1, 1}));
}

TEST_F(TweenTest, OneCoordinateTweensLeaveTheOthersAlone) {
  tf().setLocalPosition({1, 2, 3});
  tf().setLocalScale({2, 1, 0});
  // Two tweens write the same position with different durations. Once y has arrived at 0.25 s, x
  // goes on for as long again and must not put y back.
  tweens().LocalMoveX(tf(), 11.f, 0.5f);
  tweens().LocalMoveY(tf(), -8.f, 0.25f);
  tweens().ScaleY(tf(), 3.f, 0.5f);
  tweens().RotateZ(tf(), -40.f, 0.5f);
  run(1.f);
  EXPECT_EQ(tf().localPosition(), (Vec3{11, -8, 3}));
  EXPECT_EQ(tf().localScale(), (Vec3{2, 3, 0}));
  EXPECT_EQ(tf().localRotation(), -40.f);
}

TEST_F(TweenTest, SecondCompletionCallbackReplacesTheFirst) {
  int first = 0, second = 0;
  // Starts at a value the tween never passes through, so a callback that did not run would show.
  float seenAtCompletion = -1;
  tweens().LocalMoveX(tf(), 5.f, 0.2f).OnComplete([&] { ++first; }).OnComplete([&] {
    ++second;
    seenAtCompletion = x();
  });
  run(1.f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(seenAtCompletion, 5.f) << "the final value is applied before completion";
}

TEST_F(TweenTest, UpdateCallbackRunsEveryFrameTheTweenMoves) {
  int updates = 0;
  tweens().LocalMoveX(tf(), 5.f, 0.5f).OnUpdate([&] { ++updates; });
  run(1.f, 0.05f);
  // 0.5 s at 0.05 s a frame is 10 updates, the completing frame included; the other 10 frames of
  // the run add none.
  EXPECT_EQ(updates, 10);
}

TEST_F(TweenTest, ValueTweenHandsEachValueAndEndsOnTheTarget) {
  std::vector<float> seen;
  tweens().Value(1.f, 0.f, 0.15f, [&](float v) { seen.push_back(v); });
  run(0.3f, 0.05f);
  // Three frames of 0.05 s fill the 0.15 s and hand over 2/3, 1/3 and 0. The start value 1 is not
  // handed over, and the rest of the run adds nothing.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_NEAR(seen[0], 2.f / 3, 1e-4f);
  EXPECT_EQ(seen.back(), 0.f);
}

TEST_F(TweenTest, AlphaWorksOnImagesAndTexts) {
  auto* image = go->AddComponent<Image>();
  auto* text = world().CreateObject("Label")->AddComponent<Text>();
  tweens().Alpha(*image, 0.f, 0.5f);
  tweens().Alpha(*text, 1.f, 0.5f).From(0.f);
  run(0.25f, 0.05f);
  EXPECT_NEAR(image->color.a, 0.5f, 1e-4f);
  EXPECT_NEAR(text->color.a, 0.5f, 1e-4f);
  run(0.25f, 0.05f);
  EXPECT_EQ(image->color.a, 0.f);
  EXPECT_EQ(text->color.a, 1.f);
}

TEST_F(TweenTest, SpriteFramesShowAQuarterSecondEachByDefaultAndLoop) {
  struct Case {
    int loops;
    LoopType type;
    float fps;
    std::vector<int> shown;  // frame index in the middle of each frame slot
    int last;
  };
  // A PingPong shows the last frame for two slots at the turn, since each leg plays all four, and
  // so ends on frame 0.
  const Case cases[] = {{1, LoopType::Restart, 4, {0, 1, 2, 3}, 3},
                        {2, LoopType::Restart, 4, {0, 1, 2, 3, 0, 1, 2, 3}, 3},
                        {1, LoopType::PingPong, 4, {0, 1, 2, 3, 3, 2, 1, 0}, 0},
                        {1, LoopType::Restart, 2, {0, 1, 2, 3}, 3}};
  std::vector<SpritePtr> frames;
  for (int i = 0; i < 4; ++i) frames.push_back(std::make_shared<Sprite>(nullptr, Rect{}, 1.f, "f" + std::to_string(i)));
  auto indexOf = [&](const SpritePtr& s) {
    // A sprite that is not among the frames gives 4, which matches no expected index.
    return static_cast<int>(std::find(frames.begin(), frames.end(), s) - frames.begin());
  };
  const float dt = 1.f / 32;  // exact in binary, so slot midpoints are hit exactly
  for (const Case& c : cases) {
    auto* image = world().CreateObject("Anim")->AddComponent<Image>();
    int completions = 0;
    // The cases at 4 fps leave the rate out, which is what tests the default.
    Tween& t = c.fps == 4 ? tweens().PlayFrames(*image, frames) : tweens().PlayFrames(*image, frames, c.fps);
    t.SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
    const int slot = static_cast<int>(32 / c.fps);
    // A slot is 8 steps at 4 fps and 16 at 2 fps. Half a slot first puts each later check in
    // mid-slot, and the half slot after the loop lands on the end: 4 + 7 * 8 + 4 = 64 steps for 8
    // slots.
    step(slot / 2, dt);
    for (size_t i = 0; i < c.shown.size(); ++i) {
      EXPECT_EQ(indexOf(image->sprite), c.shown[i]) << "slot " << i << " at " << c.fps << " fps";
      if (i + 1 < c.shown.size()) step(slot, dt);
    }
    EXPECT_EQ(completions, 0);
    step(slot / 2, dt);
    EXPECT_EQ(completions, 1) << "complete after exactly " << c.shown.size() << " slots";
    EXPECT_EQ(indexOf(image->sprite), c.last);
  }
}

TEST_F(TweenTest, DelayedCallFiresAfterItsDelay) {
  int calls = 0;
  tweens().DelayedCall(
      0.5f, [&] { ++calls; }, go);
  // Nine frames reach 0.45 s, just short of the delay; the tenth reaches 0.5 s and fires the call.
  run(0.45f, 0.05f);
  EXPECT_EQ(calls, 0);
  step(1, 0.05f);
  EXPECT_EQ(calls, 1);
  run(1.f, 0.05f);
  EXPECT_EQ(calls, 1);
}
