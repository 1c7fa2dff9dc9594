/*
 * Lays out three children of different sizes, anchors and pivots in a row or column and checks
 * where their edges land. makeGroup builds a canvas, panel and children, a test sets the group's
 * fields, and a step lets the layout run before edgesInParent measures the result. Further tests
 * change the children after a first layout, or add a ContentSizeFitter that sizes the panel to
 * them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {
// Left and top edges of a child rectangle, measured inwards from its parent's left and top edges.
Vec2 edgesInParent(const Transform& child) {
  // The y axis points up, so a top edge is y + h and its distance is taken downwards. In a 400 x
  // 300 parent with a centred pivot, a centred 50 x 20 child at (-175, 140) gives -175 - 25 + 200
  // = 0 and 150 - 150 = 0, the upper left corner. Using both rectangles keeps the result
  // independent of the pivots.
  const Rect parent = child.parent()->localRect();
  const Rect r = child.localRect();
  const Vec3 p = child.localPosition();
  return {p.x + r.x - parent.x, (parent.y + parent.h) - (p.y + r.y + r.h)};
}

struct Padding {
  // The cases fill this by position, so {5, 7, 3, 4} is left 5, right 7, top 3, bottom 4.
  float left = 0, right = 0, top = 0, bottom = 0;
};

struct LayoutCase {
  const char* name;
  bool vertical;
  TextAnchor alignment;
  float spacing;
  Padding padding;
  bool reverse = false;
  bool expand = false;
  bool hideMiddle = false;
  std::vector<Vec2> edges;  // of A, B, C; NAN for a child that is not laid out
};
}  // namespace

class LayoutGroupTest : public EngineTest {
 protected:
  // A 400 x 300 group with children A (50 x 20), B (80 x 40, stretched anchors, pivot at its lower
  // left) and C (30 x 60, pivot at its upper right).
  LayoutGroup* makeGroup(bool vertical) {
    GameObject* canvas = makeCanvas();
    GameObject* panel = makeUi("Panel", canvas, {}, {400, 300});
    LayoutGroup* group = vertical ? static_cast<LayoutGroup*>(panel->AddComponent<VerticalLayoutGroup>())
                                  : panel->AddComponent<HorizontalLayoutGroup>();
    // Replaces the children of an earlier call, so after an engine restart kids points into the
    // new world.
    kids = {makeUi("A", panel, {}, {50, 20}), makeUi("B", panel, {}, {80, 40}), makeUi("C", panel, {}, {30, 60})};
    Transform& b = kids[1]->transform();
    b.setAnchors({0, 0.5f}, {1, 0.5f});
    // With anchors stretched across the panel, the size delta is added to the panel's 400 width,
    // so -320 leaves B 80 wide. The height is not stretched and stays a plain 40.
    b.setSizeDelta({80 - 400, 40});
    b.setPivot({0, 0});
    kids[2]->transform().setPivot({1, 1});
    return group;
  }
  std::vector<GameObject*> kids;
};

TEST_F(LayoutGroupTest, PlacesActiveChildrenInOrderBySizeSpacingPaddingAndAlignment) {
  const float no = NAN;
  // In the centred row the children and gaps take 50 + 80 + 30 + 2 * 10 = 180, so A starts at (400
  // - 180) / 2 = 110, and its top is (300 - 20) / 2 = 140. With expansion the spare 400 - 160 =
  // 240 gives each child 80 more, making slots of 130, 160 and 110; each child sits in the middle
  // of its slot, hence 40, 130 + 40 and 290 + 40. Reversed, C comes first, then B at 60 and A at
  // 100.
  const LayoutCase cases[] = {
      {"row, upper left, spacing",
       false,
       TextAnchor::UpperLeft,
       10,
       {},
       false,
       false,
       false,
       {{0, 0}, {60, 0}, {150, 0}}},
      {"row, padding", false, TextAnchor::UpperLeft, 0, {5, 7, 3, 4}, false, false, false, {{5, 3}, {55, 3}, {135, 3}}},
      {"row, middle center",
       false,
       TextAnchor::MiddleCenter,
       10,
       {},
       false,
       false,
       false,
       {{110, 140}, {170, 130}, {260, 120}}},
      {"row, lower right, padding",
       false,
       TextAnchor::LowerRight,
       10,
       {0, 10, 0, 20},
       false,
       false,
       false,
       {{210, 260}, {270, 240}, {360, 220}}},
      {"row, inactive child skipped",
       false,
       TextAnchor::UpperLeft,
       10,
       {},
       false,
       false,
       true,
       {{0, 0}, {no, no}, {60, 0}}},
      {"row, expanded slots, upper center",
       false,
       TextAnchor::UpperCenter,
       0,
       {},
       false,
       true,
       false,
       {{40, 0}, {170, 0}, {330, 0}}},
      {"column, upper left, spacing",
       true,
       TextAnchor::UpperLeft,
       5,
       {},
       false,
       false,
       false,
       {{0, 0}, {0, 25}, {0, 70}}},
      {"column, middle center",
       true,
       TextAnchor::MiddleCenter,
       0,
       {},
       false,
       false,
       false,
       {{175, 90}, {160, 110}, {185, 150}}},
      {"column, reversed", true, TextAnchor::UpperLeft, 0, {}, true, false, false, {{0, 100}, {0, 60}, {0, 0}}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new engine per case, so no panel or hidden child is left from the one before; makeGroup
    // must follow, since it builds in the new world.
    startEngine();
    LayoutGroup* group = makeGroup(c.vertical);
    group->childAlignment = c.alignment;
    group->spacing = c.spacing;
    group->paddingLeft = c.padding.left;
    group->paddingRight = c.padding.right;
    group->paddingTop = c.padding.top;
    group->paddingBottom = c.padding.bottom;
    group->reverseArrangement = c.reverse;
    group->childForceExpandWidth = group->childForceExpandHeight = c.expand;
    // Hidden before the step, so that the layout already leaves B out: C then starts at 50 + 10 =
    // 60, with a single gap.
    if (c.hideMiddle) kids[1]->SetActive(false);
    step();
    for (size_t i = 0; i < kids.size(); ++i) {
      // NAN marks a child with no expected place, and it needs isnan because NAN compares unequal
      // even to itself.
      if (std::isnan(c.edges[i].x)) continue;
      SCOPED_TRACE(kids[i]->name());
      const Vec2 e = edgesInParent(kids[i]->transform());
      EXPECT_NEAR(e.x, c.edges[i].x, 1e-3f);
      EXPECT_NEAR(e.y, c.edges[i].y, 1e-3f);
    }
    // B is the child to check, since its width hangs on its anchors and would change if the layout
    // moved them without adjusting the size delta.
    EXPECT_NEAR(kids[1]->transform().rectSize().x, 80, 1e-3f) << "children keep their sizes";
  }
}

TEST_F(LayoutGroupTest, FollowsChildrenAddedAndResizedLater) {
  LayoutGroup* group = makeGroup(false);
  group->spacing = 10;
  step();
  kids[0]->transform().setSizeDelta({100, 20});
  GameObject* d = makeUi("D", &group->gameObject(), {}, {10, 10});
  step();
  // A is now 100 wide, so B starts at 100 + 10 = 110, C at 110 + 80 + 10 = 200 and the added D at
  // 200 + 30 + 10 = 240.
  EXPECT_NEAR(edgesInParent(kids[1]->transform()).x, 110, 1e-3f);
  EXPECT_NEAR(edgesInParent(d->transform()).x, 240, 1e-3f);
}

TEST_F(LayoutGroupTest, AContentSizeFitterWrapsTheLaidOutChildrenAboutItsPivot) {
  LayoutGroup* group = makeGroup(true);
  group->spacing = 10;
  group->paddingTop = 5;
  group->paddingBottom = 15;
  group->paddingLeft = 4;
  group->paddingRight = 6;
  Transform& panel = group->transform();
  // With the pivot on the top edge, a change of height moves the bottom edge alone: from 300 down
  // to 160 the top stays at 150.
  panel.setPivot({0.5f, 1});
  panel.setAnchoredPosition({0, 150});
  auto* fitter = group->gameObject().AddComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  step();
  EXPECT_NEAR(panel.rectSize().y, 5 + 20 + 10 + 40 + 10 + 60 + 15, 1e-3f);
  EXPECT_NEAR(panel.rectSize().x, 400, 1e-3f) << "the width is not fitted";
  EXPECT_NEAR(panel.localPosition().y, 150, 1e-3f) << "the top edge stays";
  EXPECT_NEAR(edgesInParent(kids[2]->transform()).y, 5 + 20 + 10 + 40 + 10, 1e-3f);
  fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  step();
  // Across a column the widest child counts, not the sum: B's 80 plus the left and right padding.
  EXPECT_NEAR(panel.rectSize().x, 4 + 80 + 6, 1e-3f);
}
