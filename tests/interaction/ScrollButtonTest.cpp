/*
 * Checks that a ScrollButton starts its bounce before it raises onClick, ends it at scale one and
 * keeps its colour while pressed. The listener added in SetUp counts the clicks and notes whether
 * a tween was already running.
 */
#include <gtest/gtest.h>

#include "interaction/ScrollButton.h"
#include "platform/input/PointerFixture.h"
#include "platform/tween/TweenManager.h"

using eng::Vec3;

namespace {

class ScrollButtonTest : public PointerFixture {
 protected:
  void SetUp() override {
    PointerFixture::SetUp();
    engine->setDrawing(false);
    eng::GameObject* go = picture("Scroll", canvas, {0, 0}, {120, 120});
    image = go->GetComponent<eng::Image>();
    button = go->AddComponent<ScrollButton>();
    button->onClick->AddListener([this] {
      ++clicks;
      // Has to be asked inside the listener; after the click the order of the two could no longer
      // be told.
      bouncingAtClick = engine->tweens().IsTweening(button->transform());
    });
    step();
  }
  ScrollButton* button = nullptr;
  eng::Image* image = nullptr;
  int clicks = 0;
  bool bouncingAtClick = false;
};

TEST_F(ScrollButtonTest, AClickStartsTheBounceBeforeItsEventAndTheBounceEndsAtScaleOne) {
  struct Case {
    const char* how;
    Vec3 scaleBefore;
  };
  // Starting from 0.5 shows that the bounce ends at one and not at the scale it found.
  for (const Case c : {Case{"tap", {1, 1, 1}}, Case{"ItemClick", {0.5f, 0.5f, 0.5f}}}) {
    SCOPED_TRACE(c.how);
    clicks = 0;
    bouncingAtClick = false;
    button->transform().setLocalScale(c.scaleBefore);
    if (std::string(c.how) == "tap") tap({0, 0});
    else button->ItemClick();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(bouncingAtClick);
    run(0.1f);
    EXPECT_NEAR(button->transform().localScale().x, 0.85f, 0.03f);
    run(0.3f);
    EXPECT_EQ(button->transform().localScale(), (Vec3{1, 1, 1}));
  }
}

TEST_F(ScrollButtonTest, APressShowsNoPressedLook) {
  const eng::Color before = image->color;
  press({0, 0});
  step();
  EXPECT_EQ(image->color, before);
  // Leaving the button before the release must cancel the click.
  moveTo({400, 0});
  release({400, 0});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(image->color, before);
}

}  // namespace
