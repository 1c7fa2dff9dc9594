/*
 * Plays a component that animates its own object's scale, position, rotation and alpha between a
 * from-state and a to-state. The fixture puts it on a button, and the tests set its fields by name
 * or directly before starting it by message, by call or by enabling the object. Progress is read
 * from the transform and the image after a set stretch of frames.
 */
#include <gtest/gtest.h>

#include "platform/object/TypeInfo.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "support/EngineTest.h"

using namespace eng;

class TransformTweenTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine->setDrawing(false);
    button = makeUi("NextButton", makeCanvas(), {100, -50});
    pulse = button->AddComponent<TransformTween>();
  }
  // Sets a field the way a scene file does.
  void set(const char* name, FieldValue v) {
    const FieldInfo* f = pulse->typeInfo().findField(name);
    // ASSERT leaves only this helper, so after a failed lookup the calling test goes on with the
    // field unset.
    ASSERT_NE(f, nullptr) << name;
    f->set(*pulse, std::move(v));
  }
  float scale() const { return button->transform().localScale().x; }

  GameObject* button = nullptr;
  TransformTween* pulse = nullptr;
};

TEST_F(TransformTweenTest, PlayFromStartRestartsMidWay) {
  set("animateScale", true);
  set("fromScale", Vec3{1, 1, 1});
  set("toScale", Vec3{1.15f, 1.15f, 1.15f});
  set("duration", 0.5);
  set("loopType", 2LL);  // PingPong
  set("loops", -1LL);
  button->SendMessage("PlayFromStart");
  run(0.25f, 0.05f);
  // Half of the 0.5 s leg: 1 + 0.15 / 2 = 1.075. At 0.75 s in all, the way back passes the same
  // value.
  EXPECT_NEAR(scale(), 1.075f, 1e-4f);
  run(0.5f, 0.05f);
  EXPECT_NEAR(scale(), 1.075f, 1e-4f) << "on its way back";
  button->SendMessage("PlayFromStart");
  EXPECT_EQ(scale(), 1.f) << "reset to the from-state at once";
  // One full leg from the restart reaches 1.15. Had the old run gone on, it would stand at 1.25 s,
  // half way up its third leg, at 1.075.
  run(0.5f, 0.05f);
  EXPECT_NEAR(scale(), 1.15f, 1e-4f) << "a fresh first leg, not the old one's remainder";
  // Stopping keeps the current scale; it goes neither to the from-state nor to the to-state.
  button->SendMessage("Stop");
  run(0.25f, 0.05f);
  EXPECT_NEAR(scale(), 1.15f, 1e-4f);
  EXPECT_FALSE(pulse->isPlaying());
}

TEST_F(TransformTweenTest, AnimatesAnchoredPositionRotationAndAlphaAfterItsDelay) {
  auto* image = button->AddComponent<Image>();
  pulse->animatePosition = true;
  pulse->fromPosition = {0, 0, 0};
  pulse->toPosition = {40, 80, 0};
  pulse->animateRotation = true;
  pulse->toRotation = 90;
  pulse->animateAlpha = true;
  pulse->fromAlpha = 0;
  pulse->toAlpha = 1;
  pulse->duration = 0.4f;
  pulse->delay = 0.2f;
  pulse->ease = Ease::OutSine;
  pulse->PlayFromStart();
  // Read before any frame has run, so PlayFromStart itself has to write the from-state.
  EXPECT_EQ(button->transform().anchoredPosition(), (Vec2{0, 0}));
  EXPECT_EQ(image->color.a, 0.f);
  run(0.2f, 0.05f);
  EXPECT_EQ(button->transform().anchoredPosition(), (Vec2{0, 0})) << "held in the from-state through the delay";
  // The 0.2 s delay and the 0.4 s duration add up to the 0.6 s run so far.
  run(0.4f, 0.05f);
  EXPECT_EQ(button->transform().anchoredPosition(), (Vec2{40, 80}));
  EXPECT_EQ(button->transform().localRotation(), 90.f);
  EXPECT_EQ(image->color.a, 1.f);
  EXPECT_FALSE(pulse->isPlaying());
}

TEST_F(TransformTweenTest, PlayOnEnablePlaysWhenShownAndStopsWhenHidden) {
  pulse->animateScale = true;
  pulse->fromScale = {0, 0, 0};
  pulse->duration = 1;
  pulse->playOnEnable = true;
  // The button is already active when the flag is set, so it has to be hidden first for showing it
  // to count as enabling.
  button->SetActive(false);
  button->SetActive(true);
  run(0.5f, 0.05f);
  EXPECT_NEAR(scale(), 0.5f, 1e-4f);
  button->SetActive(false);
  run(1.f, 0.05f);
  // Hiding ends the run where it stood, so the scale stays at the halfway value.
  EXPECT_NEAR(scale(), 0.5f, 1e-4f);
  EXPECT_FALSE(pulse->isPlaying());
}
