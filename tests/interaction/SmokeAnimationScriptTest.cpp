#include <gtest/gtest.h>

#include <vector>

#include "interaction/SmokeAnimationScript.h"
#include "platform/ui/Image.h"
#include "support/EngineTest.h"

namespace {

// A smoke picture at local y 30 under a canvas; puffs are counted by the frames in which the
// picture's y jumps back down to where puffs start.
class SmokeAnimationScriptTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine->setDrawing(false);
    eng::GameObject* go = makeUi("Smoke", makeCanvas(), {0, 30}, {80, 80});
    image = go->AddComponent<eng::Image>();
    image->color.a = 0;
    go->SetActive(false);
    smoke = go->AddComponent<SmokeAnimationScript>();
    smoke->yPosTo = 200;
    smoke->startDelay = 1;
  }
  // Seconds (from now) at which a puff began, over `seconds`.
  std::vector<float> puffStarts(float seconds) {
    std::vector<float> out;
    float last = y();
    for (int i = 1; i <= static_cast<int>(seconds * 60); ++i) {
      step();
      if (y() < last - 1) out.push_back(i / 60.f);
      last = y();
    }
    return out;
  }
  float y() const { return smoke->transform().localPosition().y; }

  SmokeAnimationScript* smoke = nullptr;
  eng::Image* image = nullptr;
};

TEST_F(SmokeAnimationScriptTest, APuffRisesGrowsAndFadesInAndOut) {
  smoke->gameObject().SetActive(true);
  step();  // Start: yPosFrom -1 becomes the object's y
  EXPECT_FLOAT_EQ(smoke->yPosFrom, 30);
  run(1 + 1.75f);
  EXPECT_NEAR(y(), 115, 2);  // halfway up
  EXPECT_NEAR(smoke->transform().localScale().x, 0.7f, 0.01f);
  run(1.65f);  // 3.4 s into the puff: fading out
  EXPECT_LT(image->color.a, 1);
  run(0.4f);  // 3.8 s: risen, faded
  EXPECT_NEAR(y(), 200, 0.5f);
  EXPECT_NEAR(image->color.a, 0, 1e-3f);
  EXPECT_NEAR(smoke->transform().localScale().x, 1, 1e-3f);
}

TEST_F(SmokeAnimationScriptTest, ThePuffIsFullyVisibleAfterItsFadeIn) {
  smoke->gameObject().SetActive(true);
  run(1 + 1.55f);
  EXPECT_NEAR(image->color.a, 1, 1e-3f);
  run(0.3f);  // the fade out waits 0.4 s
  EXPECT_NEAR(image->color.a, 1, 1e-3f);
}

TEST_F(SmokeAnimationScriptTest, PuffsRepeatEveryFiveSecondsPlusTheRandomWholeSeconds) {
  struct Case {
    int delayMin, delayMax;
    float period;
  };
  for (const Case c : {Case{0, 0, 5}, Case{2, 3, 7}, Case{4, 4, 9}}) {
    SCOPED_TRACE(::testing::Message() << c.delayMin << ".." << c.delayMax);
    SetUp();
    smoke->delayMin = c.delayMin;
    smoke->delayMax = c.delayMax;
    smoke->gameObject().SetActive(true);
    const auto starts = puffStarts(1 + 3 * c.period + 0.5f);
    ASSERT_EQ(starts.size(), 3u);  // the first puff starts where the object stands
    for (size_t i = 0; i < starts.size(); ++i) EXPECT_NEAR(starts[i], 1 + (i + 1) * c.period, 0.05f);
  }
}

}  // namespace
