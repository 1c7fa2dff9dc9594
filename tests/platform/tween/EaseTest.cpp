/*
 * Checks the easing curves as plain functions, with no engine running: sampled values, both end
 * points, and the reading of names. The name table and the enum share one order, so an index cast
 * to Ease is the curve whose name stands at that index.
 */
#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

using namespace eng;

TEST(EaseTest, CurvesMatchTheirFormulas) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  // OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and OutExpo at 0.5 is 1 - 2^-5 = 0.96875. The Back
  // curves leave the range 0 to 1 on purpose, so results must not be clamped.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},        {Ease::OutBack, 0.5f, 1.0876975f},    {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.2f, 0.7058022f}, {Ease::OutSine, 0.5f, 0.7071068f},    {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::OutBounce, 0.2f, 0.3025f},  {Ease::OutBounce, 0.5f, 0.765625f},   {Ease::OutBounce, 0.9f, 0.988125f},
      {Ease::InSine, 0.5f, 0.2928932f},  {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(evaluate(c.ease, c.t), c.expected, 1e-5f) << easeNames()[static_cast<size_t>(c.ease)] << " at " << c.t;
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
  for (size_t i = 0; i < easeNames().size(); ++i) {
    const auto e = static_cast<Ease>(i);
    EXPECT_EQ(evaluate(e, 0.f), 0.f) << easeNames()[i];
    // Compared exactly: the bare OutExpo formula gives 1 - 2^-10 here, which would leave a
    // finished tween just short of its target.
    EXPECT_EQ(evaluate(e, 1.f), 1.f) << easeNames()[i];
    EXPECT_EQ(evaluate(e, 1.5f), 1.f) << easeNames()[i] << " clamps";
  }
}

TEST(EaseTest, NamesReadInBothForms) {
  struct Case {
    const char* name;
    bool known;
    Ease expected;
  };
  const Case cases[] = {{"linear", true, Ease::Linear},       {"easeOutBack", true, Ease::OutBack},
                        {"easeInBack", true, Ease::InBack},   {"OutBounce", true, Ease::OutBounce},
                        {"easeOutExpo", true, Ease::OutExpo}, {"easeWobble", false, Ease::Linear}};
  for (const Case& c : cases) {
    Ease e = Ease::Linear;
    EXPECT_EQ(easeFromName(c.name, e), c.known) << c.name;
    if (c.known) {
      EXPECT_EQ(e, c.expected) << c.name;
    }
  }
}
