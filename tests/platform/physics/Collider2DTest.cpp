/*
 * Checks the shapes of 2D colliders against the transforms above them, both by direct geometry and
 * through the physics contacts. A table of box and circle pairs is described by Piece values,
 * which make() turns into real objects under a parent that may be scaled or rotated. The UI tests
 * then leave box size and circle radius unset and expect the collider to follow its rect. Contacts
 * are refreshed by step(), so a moved object has to be stepped before IsTouching() is asked, while
 * OverlapPoint() is asked straight after a change.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// One side of a case: a box (w x h) or a circle (radius w), placed at a world position with its
// own rotation, under a parent at the case's origin that may be rotated or scaled.
struct Piece {
  bool circle;
  // For a circle only x counts, as the radius; y is left at 0.
  Vec2 size;
  // Measured from the case's origin in world units, unaffected by the parent's scale or rotation.
  Vec2 at;
  // Applied inside the parent's space. Under a parent stretched to (2, 1), a unit box turned by 45
  // degrees becomes a diamond reaching about 1.41 sideways and 0.71 up, which no plain rotated box
  // can match.
  float rotation = 0;
  Vec2 parentScale{1, 1};
  float parentRotation = 0;
  // In the collider's own space, so the parent acts on it too: an offset of (1, 0) under scale
  // (-1, 1) puts the shape at x = -1.
  Vec2 offset{};
};

Piece box(Vec2 size, Vec2 at, float rotation = 0) { return {false, size, at, rotation}; }
Piece circle(float r, Vec2 at) { return {true, {r, 0}, at}; }
// Takes and returns a Piece by value, so it can wrap box(), circle() or shifted() within a table
// row.
Piece under(Piece p, Vec2 parentScale, float parentRotation = 0) {
  p.parentScale = parentScale;
  p.parentRotation = parentRotation;
  return p;
}
Piece shifted(Piece p, Vec2 offset) {
  p.offset = offset;
  return p;
}

}  // namespace

class Collider2DTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine->setDrawing(false);
  }
  Collider2D* make(const std::string& name, const Piece& p, Vec2 origin) {
    GameObject* parent = world().CreateObject(name + " parent");
    parent->transform().setLocalPosition({origin.x, origin.y, 0});
    parent->transform().setLocalRotation(p.parentRotation);
    parent->transform().setLocalScale({p.parentScale.x, p.parentScale.y, 1});
    GameObject* go = world().CreateObject(name, &parent->transform());
    // Sets the world position after the parent has been scaled and rotated, so those change the
    // piece's shape and direction but not where its centre lies.
    go->transform().setPosition({origin.x + p.at.x, origin.y + p.at.y, 0});
    go->transform().setLocalRotation(p.rotation);
    Collider2D* c = nullptr;
    if (p.circle) {
      auto* cc = go->AddComponent<CircleCollider2D>();
      cc->radius = p.size.x;
      c = cc;
    } else {
      auto* bc = go->AddComponent<BoxCollider2D>();
      bc->size = p.size;
      c = bc;
    }
    c->offset = p.offset;
    return c;
  }
};

TEST_F(Collider2DTest, ShapesOverlapInWorldSpaceAfterTheirTransforms) {
  // Many rows come in pairs just either side of contact. A circle of radius 0.5 against a box
  // corner at (0.3, 0.3) is 0.42 away and touches; with the corner at (0.4, 0.4) it is 0.57 away
  // and misses, although the bounding boxes still overlap. Two such circles touch at a diagonal
  // offset of 0.7, distance 0.99, and not at 0.75, distance 1.06.
  struct Case {
    const char* label;
    // The moving piece gets the body. A unit box turned by 45 degrees reaches 0.71 sideways,
    // enough for a side at 1.15 - 0.5 = 0.65, but its slanted edge misses the corner at (0.5,
    // 0.5).
    Piece moving, still;
    // Under scale (1, 3) a circle of radius 0.5 grows to 1.5 in both directions, so with another
    // of 0.5 the limit is 2: a hit at 1.9 and a miss at 2.1.
    bool overlap;
  } cases[] = {
      {"boxes side by side", box({1, 1}, {}), box({1, 1}, {0.9f, 0}), true},
      {"boxes apart", box({1, 1}, {}), box({1, 1}, {1.1f, 0}), false},
      {"circle reaches a box side", circle(0.5f, {}), box({1, 1}, {0.9f, 0}), true},
      {"circle short of a box side", circle(0.5f, {}), box({1, 1}, {1.1f, 0}), false},
      {"circle reaches a box corner", circle(0.5f, {}), box({1, 1}, {0.8f, 0.8f}), true},
      {"circle misses a box corner inside the bounds", circle(0.5f, {}), box({1, 1}, {0.9f, 0.9f}), false},
      {"circle centre inside a box", circle(0.1f, {}), box({3, 3}, {0.5f, 0}), true},
      {"circles near", circle(0.5f, {}), circle(0.5f, {0.7f, 0.7f}), true},
      {"circles apart on the diagonal", circle(0.5f, {}), circle(0.5f, {0.75f, 0.75f}), false},
      {"rotated box reaches with its corner", box({1, 1}, {}, 45), box({1, 1}, {1.15f, 0}), true},
      {"rotated box misses a corner inside the bounds", box({1, 1}, {}, 45), box({1, 1}, {1, 1}), false},
      {"two rotated boxes face to face", box({1, 1}, {}, 45), box({1, 1}, {0.6f, 0.6f}, 45), true},
      {"two rotated boxes apart face to face", box({1, 1}, {}, 45), box({1, 1}, {0.75f, 0.75f}, 45), false},
      {"parent's scale widens a box", under(box({1, 1}, {}), {2, 1}), box({1, 1}, {1.4f, 0}), true},
      {"parent's rotation turns a long box up", under(box({3, 0.5f}, {}), {1, 1}, 90), box({1, 1}, {0, 1.6f}), true},
      {"parent's rotation takes a long box's side away", under(box({3, 0.5f}, {}), {1, 1}, 90), box({1, 1}, {1.6f, 0}),
       false},
      {"rotation under a stretched parent skews the box, inside", under(box({1, 1}, {}, 45), {2, 1}),
       box({0.1f, 0.1f}, {1.2f, 0}), true},
      {"rotation under a stretched parent skews the box, outside", under(box({1, 1}, {}, 45), {2, 1}),
       box({0.1f, 0.1f}, {1.0f, 0.4f}), false},
      {"circle grows with the larger scale", under(circle(0.5f, {}), {1, 3}), circle(0.5f, {1.9f, 0}), true},
      {"circle's larger scale has a limit", under(circle(0.5f, {}), {1, 3}), circle(0.5f, {0, 2.1f}), false},
      {"offset moves a box", shifted(box({1, 1}, {}), {2, 0}), box({1, 1}, {2.5f, 0}), true},
      {"offset mirrored by the parent", under(shifted(box({1, 1}, {}), {1, 0}), {-1, 1}), circle(0.1f, {-1, 0}), true},
      {"offset mirrored by the parent, not where unmirrored", under(shifted(box({1, 1}, {}), {1, 0}), {-1, 1}),
       circle(0.1f, {1, 0}), false},
  };
  std::vector<std::pair<Collider2D*, Collider2D*>> made;
  for (size_t i = 0; i < std::size(cases); ++i) {
    // Cases sit 20 units apart, far more than their pieces reach, so they can share one world and
    // one step without touching each other.
    const Vec2 origin{20.f * static_cast<float>(i), 0};
    Collider2D* a = make("A" + std::to_string(i), cases[i].moving, origin);
    // Without a moving body on one side physics would not report the pair, however much the shapes
    // overlap.
    a->gameObject().AddComponent<Rigidbody2D>();
    Collider2D* b = make("B" + std::to_string(i), cases[i].still, origin);
    made.emplace_back(a, b);
  }
  step();
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].label);
    EXPECT_EQ(engine->physics().IsTouching(*made[i].first, *made[i].second), cases[i].overlap);
    // The geometry is asked directly and in both directions, since the answer must not depend on
    // which shape asks.
    EXPECT_EQ(made[i].first->worldShape().overlaps(made[i].second->worldShape()), cases[i].overlap);
    EXPECT_EQ(made[i].second->worldShape().overlaps(made[i].first->worldShape()), cases[i].overlap);
  }
}

TEST_F(Collider2DTest, UiCollidersOfSizeZeroFollowTheRectAsDrawn) {
  GameObject* canvas = makeCanvas();
  GameObject* panel = makeUi("Panel", canvas, {0, 0}, {200, 100});
  // The rect now covers 0 to 200 by 0 to 100 in its own space. A collider wrongly centred on the
  // position would span x -100 to 100 and get the first two points below the wrong way round.
  panel->transform().setPivot({0, 0});  // drawn from its position up and to the right
  auto* box = panel->AddComponent<BoxCollider2D>();
  const Transform& t = panel->transform();
  EXPECT_TRUE(box->OverlapPoint(t.TransformPoint({150, 50})));
  EXPECT_FALSE(box->OverlapPoint(t.TransformPoint({-10, 50}))) << "the pivot decides where the rect is";
  EXPECT_FALSE(box->OverlapPoint(t.TransformPoint({350, 50})));
  // No step() follows: the collider has to use the new size as soon as it is asked.
  panel->transform().setSizeDelta({400, 100});
  EXPECT_TRUE(box->OverlapPoint(t.TransformPoint({350, 50})));
  panel->transform().setAnchors({0, 0}, {1, 1});  // stretched over the whole canvas
  panel->transform().setSizeDelta({0, 0});
  panel->transform().setAnchoredPosition({0, 0});
  // Ten units inside the lower left corner of the 1280 x 720 canvas, a point only the stretched
  // rect covers.
  const Vec2 canvasCorner = canvas->transform().TransformPoint({-630, -350});
  EXPECT_EQ(engine->physics().OverlapPoint(canvasCorner), (std::vector<Collider2D*>{box}));

  GameObject* coin = makeUi("Coin", canvas, {0, 0}, {200, 100});
  auto* ring = coin->AddComponent<CircleCollider2D>();
  const Transform& ct = coin->transform();
  // The rect is 200 x 100, giving radius 50: 45 up is inside, while 60 to the side is outside
  // though still within the rect.
  EXPECT_TRUE(ring->OverlapPoint(ct.TransformPoint({0, 45})));
  EXPECT_FALSE(ring->OverlapPoint(ct.TransformPoint({60, 0}))) << "radius: half the smaller side";
}

TEST_F(Collider2DTest, UiObjectDraggedOntoAnotherAndOntoAWorldObjectReportsInWorldSpace) {
  GameObject* canvas = makeCanvas();
  GameObject* plate = makeUi("Plate", canvas, {300, 0}, {200, 200});
  auto* plateBox = plate->AddComponent<BoxCollider2D>();
  GameObject* sausage = makeUi("Sausage", canvas, {-300, 0}, {120, 40});
  auto* sausageBox = sausage->AddComponent<BoxCollider2D>();
  sausage->AddComponent<Rigidbody2D>();
  // Not under the canvas, so its position and radius are in world units; canvas points go through
  // TransformPoint() before the fork is placed there.
  GameObject* fork = world().CreateObject("Fork");
  fork->AddComponent<CircleCollider2D>()->radius = 0.1f;
  fork->AddComponent<Rigidbody2D>();
  const Vec2 far = canvas->transform().TransformPoint({0, 300});
  fork->transform().setPosition({far.x, far.y, 0});
  step();
  EXPECT_FALSE(engine->physics().IsTouching(*plateBox, *sausageBox));

  // The plate's left edge is at 300 - 100 = 200, and the sausage's right end moves to 190 + 60 =
  // 250.
  sausage->transform().setAnchoredPosition({190, 0});  // its right end reaches the plate's left edge
  step();
  EXPECT_TRUE(engine->physics().IsTouching(*plateBox, *sausageBox));

  const Vec2 plateCentre = plate->transform().TransformPoint({0, 0});
  fork->transform().setPosition({plateCentre.x, plateCentre.y, 0});
  step();
  EXPECT_TRUE(engine->physics().IsTouching(*plateBox, *fork->GetComponent<Collider2D>()));
  // The fork sits at canvas x = 300, 50 units beyond the end of the sausage.
  EXPECT_FALSE(engine->physics().IsTouching(*sausageBox, *fork->GetComponent<Collider2D>()));
}
