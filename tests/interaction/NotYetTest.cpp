#include <gtest/gtest.h>

#include "interaction/HappyBounce.h"
#include "interaction/Help.h"
#include "interaction/Item.h"
#include "interaction/NotYet.h"
#include "interaction/Station.h"
#include "platform/input/PointerFixture.h"
#include "platform/object/TypeRegistration.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Button.h"

namespace {

// A station whose answer to "does this item wait for its turn" the test sets.
class TurnStation : public Station {
  ENG_COMPONENT(TurnStation)
 public:
  TurnStation() : Station(false) {}
  bool waiting = true;
  bool tapHasWork = false;
  void ItemOnTriggerEnter(eng::GameObject*) override {}
  bool TapHasWork() const override { return tapHasWork; }

 protected:
  bool waitsForItsTurn(const Item&) const override { return waiting; }
};

}  // namespace

// Stands at global scope between two unnamed namespaces; TurnStation is still visible because they
// belong to the same translation unit. The empty body adds no messages of its own.
ENG_TYPE(TurnStation, Station) {}

namespace {

// A station on "SceneManager" with its hint hand, and, at (-200, 0), an item at 30 degrees with its NotYet.
class NotYetTest : public PointerFixture {
 protected:
  void SetUp() override {
    PointerFixture::SetUp();
    engine->setDrawing(false);
    engine->prefs().SetInt("TapToPlace", 0);  // a press and a lift drop the item, as for a dragging finger
    station = world().CreateObject("SceneManager")->AddComponent<TurnStation>();
    eng::GameObject* helpObject = makeUi("Help", canvas, {0, 250}, {10, 10});
    makeUi("Hand", helpObject, {}, {150, 170});
    station->help = helpObject->AddComponent<Help>();
    eng::GameObject* go = picture("Pepper", canvas, {-200, 0}, {150, 150});
    go->transform().setLocalEulerAngles({0, 0, 30});
    item = go->AddComponent<Item>();
    notYet = go->AddComponent<NotYet>();
    step();
  }
  float angle() const { return item->transform().localEulerAngles().z; }

  TurnStation* station = nullptr;
  Item* item = nullptr;
  NotYet* notYet = nullptr;
};

struct WagCase {
  const char* name;
  bool canDrag, waiting;
  bool wags;
};

class NotYetWagTest : public NotYetTest, public ::testing::WithParamInterface<WagCase> {};

TEST_P(NotYetWagTest, OnlyALockedItemWaitingForItsTurnWagsAndItEndsAtItsOwnAngle) {
  const WagCase& c = GetParam();
  item->canDrag = c.canDrag;
  station->waiting = c.waiting;
  press({-200, 0});
  // The finger is still down here, so the wag has to begin with the press and not with the
  // release.
  step(6);
  EXPECT_EQ(notYet->isWagging(), c.wags);
  if (c.wags) {
    EXPECT_NE(angle(), 30.f);
  }
  release({-200, 0});
  // The wag began at least six frames earlier, so one full duration from here is enough to finish
  // it.
  run(NotYet::kSeconds);
  EXPECT_FALSE(notYet->isWagging());
  EXPECT_FLOAT_EQ(angle(), 30.f);
  // A free item is picked up by this press instead, and the release has to bring it back to the
  // same place.
  EXPECT_FLOAT_EQ(item->transform().anchoredPosition().x, -200);
  EXPECT_FLOAT_EQ(item->transform().anchoredPosition().y, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, NotYetWagTest,
                         ::testing::Values(WagCase{"LockedWaiting", false, true, true},
                                           WagCase{"LockedNotWaiting", false, false, false},
                                           WagCase{"Free", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A second press during the wag does not start another one from a tilted angle.
TEST_F(NotYetTest, APressDuringTheWagKeepsTheFirstRestingAngle) {
  item->canDrag = false;
  tap({-200, 0});
  step(5);
  // If this tap took the tilted angle as the resting one, the item would end there and not at 30.
  tap({-200, 0});
  run(NotYet::kSeconds);
  EXPECT_FLOAT_EQ(angle(), 30.f);
}

// Its turn comes while it wags: it stands at its own angle at once, ready to be picked up.
TEST_F(NotYetTest, TheTurnComingDuringTheWagStandsTheItemUprightAtOnce) {
  // `waiting` is true by default, so locking the item is all it takes to make it wag.
  item->canDrag = false;
  tap({-200, 0});
  step(6);
  // The item must be visibly tilted when its turn comes, or standing at 30 one frame later would
  // prove nothing.
  ASSERT_NE(angle(), 30.f);
  item->EnableDrag(true);
  step();
  EXPECT_FLOAT_EQ(angle(), 30.f);
  EXPECT_FALSE(notYet->isWagging());
}

struct HopCase {
  const char* name;
  // `interactable` counts only together with `hasButton`; without a button it is never read.
  bool hasButton, interactable, tapHasWork;
  bool hops;
};

class HappyBounceTest : public NotYetTest, public ::testing::WithParamInterface<HopCase> {};

// The food hops only where a tap has nothing to do, and lands where it was.
TEST_P(HappyBounceTest, HopsOnlyWhereATapHasNothingToDo) {
  const HopCase& c = GetParam();
  eng::GameObject* food = picture("Food", canvas, {200, 0}, {200, 150});
  if (c.hasButton) food->AddComponent<eng::Button>()->interactable = c.interactable;
  auto* hop = food->AddComponent<HappyBounce>();
  station->tapHasWork = c.tapHasWork;
  step();
  tap({200, 0});
  // Half the duration is the middle of the hop, when the food must be above its resting y of 0.
  run(HappyBounce::kSeconds / 2);
  EXPECT_EQ(hop->isHopping(), c.hops);
  EXPECT_EQ(food->transform().anchoredPosition().y > 0, c.hops);
  // Makes one and a half durations in all, so a hop has surely ended and the food must be back at
  // (200, 0).
  run(HappyBounce::kSeconds);
  EXPECT_FALSE(hop->isHopping());
  EXPECT_FLOAT_EQ(food->transform().anchoredPosition().x, 200);
  EXPECT_FLOAT_EQ(food->transform().anchoredPosition().y, 0);
}

// A disabled button counts as nothing to do, so the food hops. An enabled button, or a station
// with work for the tap, keeps it still.
INSTANTIATE_TEST_SUITE_P(Cases, HappyBounceTest,
                         ::testing::Values(HopCase{"Plain", false, false, false, true},
                                           HopCase{"DisabledButton", true, false, false, true},
                                           HopCase{"ButtonToPress", true, true, false, false},
                                           HopCase{"StationAtWork", false, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
