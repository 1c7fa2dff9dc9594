/*
 * Drags a tall content through a shorter viewport and checks where it stands while held, after the
 * release and once it has settled. Positions are read as the content's anchored y, which grows as
 * the content is dragged up. dragTo leaves the pointer down, so a test can look at the held state
 * before it calls release; run or step then gives the scroll time to spring back or glide.
 */
#include <gtest/gtest.h>

#include "platform/input/PointerFixture.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"

using namespace eng;

// A 300 x 200 masked viewport at the canvas centre scrolling a 300 x 600 content whose top edge
// starts on the viewport's top edge (anchored position 0); it can scroll up by 400.
class ScrollRectTest : public PointerFixture {
 protected:
  void SetUp() override {
    PointerFixture::SetUp();
    GameObject* view = picture("Viewport", canvas, {0, 0}, {300, 200});
    view->AddComponent<RectMask>();
    scroll = view->AddComponent<ScrollRect>();
    GameObject* content = picture("Content", view, {0, 0}, {300, 600});
    Transform& t = content->transform();
    // Anchored and pivoted at the top centre, anchored y 0 puts the two top edges together. The
    // position is set once more afterwards, because its meaning depends on the anchors and pivot.
    t.setAnchors({0.5f, 1}, {0.5f, 1});
    t.setPivot({0.5f, 1});
    t.setAnchoredPosition({0, 0});
    scroll->content = content;
    scroll->horizontal = false;
    step();
  }
  Transform& content() { return scroll->content->transform(); }
  float contentY() { return content().anchoredPosition().y; }

  ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, TheContentFollowsTheDragOnItsAllowedAxis) {
  dragTo({0, 0}, {40, 150}, 5);
  // The full 150 counts, with nothing held back for recognising the drag, while the 40 sideways is
  // dropped.
  EXPECT_NEAR(contentY(), 150, 1e-3f);
  EXPECT_NEAR(content().anchoredPosition().x, 0, 1e-3f) << "horizontal scrolling is off";
  EXPECT_TRUE(scroll->dragging());
  release({40, 150});
  EXPECT_FALSE(scroll->dragging());
}

TEST_F(ScrollRectTest, ContentPulledPastAnEdgeGivesLessAndSpringsBack) {
  dragTo({0, 0}, {0, -100}, 5);  // pulls the top edge 100 below the viewport's top
  EXPECT_LT(contentY(), 0);
  EXPECT_GT(contentY(), -100) << "an elastic edge gives less than the pull";
  release({0, -100});
  run(1);
  EXPECT_NEAR(contentY(), 0, 0.05f);

  dragTo({0, 0}, {0, 500}, 5);  // past the bottom edge: the content can rise only 400
  // The pull would reach 500, but the limit is 600 - 200 = 400, so the content gives way for part
  // of the last 100.
  EXPECT_GT(contentY(), 400);
  EXPECT_LT(contentY(), 500);
  release({0, 500});
  run(1);
  EXPECT_NEAR(contentY(), 400, 0.05f);
}

TEST_F(ScrollRectTest, ItSpringsBackWhileTheGameTimeIsStopped) {
  // At time scale 0 game time stands still, so the spring has to run on time that is not scaled.
  engine->time().setTimeScale(0);
  dragTo({0, 0}, {0, -100}, 5);
  release({0, -100});
  run(1);
  EXPECT_NEAR(contentY(), 0, 0.05f);
}

TEST_F(ScrollRectTest, ClampedContentNeverLeavesItsEdges) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  dragTo({0, 0}, {0, -100}, 5);
  EXPECT_NEAR(contentY(), 0, 1e-3f);
  // The pointer is still down from the drag before, so this pulls the same grip far past the other
  // end.
  moveTo({0, 600});
  EXPECT_NEAR(contentY(), 400, 1e-3f);
  release({0, 600});
}

TEST_F(ScrollRectTest, ReleasedContentGlidesOnSlowsDownAndStaysInside) {
  dragTo({0, 0}, {0, 120}, 6);
  release({0, 120});
  const float released = contentY();
  step(6);
  EXPECT_GT(contentY(), released + 1) << "it glides on after the release";
  run(4);
  // The velocity is compared with exactly 0: the glide has to come to a full stop within the 4
  // seconds, not just grow slow.
  EXPECT_EQ(scroll->velocity().y, 0);
  EXPECT_GE(contentY(), -0.05f);
  EXPECT_LE(contentY(), 400.05f);

  scroll->inertia = false;
  // Back to the top, so that the same drag without inertia is measured from 0.
  content().setAnchoredPosition({0, 0});
  dragTo({0, 0}, {0, 120}, 6);
  release({0, 120});
  run(1);
  EXPECT_NEAR(contentY(), 120, 1e-3f) << "without inertia it stops where it was let go";
}

TEST_F(ScrollRectTest, ContentThatFitsTheViewportStaysPut) {
  // 150 is less than the viewport's 200, which leaves no range to scroll; a drag must move
  // nothing, during the pull or after it.
  content().setSizeDelta({300, 150});
  dragTo({0, 50}, {0, 150}, 5);
  EXPECT_NEAR(contentY(), 0, 1e-3f);
  release({0, 150});
  run(0.5f);
  EXPECT_NEAR(contentY(), 0, 1e-3f);
}

TEST_F(ScrollRectTest, AButtonInTheContentClicksOnATapButADragOnItScrollsWithoutAClick) {
  GameObject* item = picture("Item", scroll->content, {0, -50}, {200, 80});
  item->transform().setAnchors({0.5f, 1}, {0.5f, 1});
  // Set again after the anchors, so that -50 is measured from the content's top edge.
  item->transform().setAnchoredPosition({0, -50});
  auto* button = item->AddComponent<Button>();
  int clicks = 0;
  button->onClick->AddListener([&] { ++clicks; });
  step();
  const Vec2 onItem{0, 50};  // the item's centre: 50 below the viewport's top edge at canvas y 100
  ASSERT_EQ(hitAt(onItem), item);

  tap(onItem);
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(contentY(), 0, 1e-3f);

  dragTo(onItem, onItem + Vec2{0, 60}, 4);
  // Once the drag counts as a scroll the button gives up its press, so the release adds nothing to
  // the one click from the tap.
  EXPECT_EQ(button->state(), Button::State::Normal) << "the scroll took the press from the button";
  release(onItem + Vec2{0, 60});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(scroll->dragging()) << "the scroll heard the release";
  // Left loose, as a few of the 60 units may be missing without the drag having failed.
  EXPECT_GT(contentY(), 55);
}
