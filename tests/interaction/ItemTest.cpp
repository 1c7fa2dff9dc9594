/*
 * Feeds pointer events to an Item and checks its messages, parent, position, look and physics
 * body. The tests share the fixture's item, whose home is (-300, -100) under the table, and a
 * station that keeps what it hears in `received`. A pick-up moves the item to the canvas and gives
 * it a body; a drag moves it there; a release takes the body away and normally brings the item
 * home. So `down` has to come before `dragAt` or `up` wherever a test needs a held item. Contacts
 * with targets appear after a frame has been stepped.
 */
#include <gtest/gtest.h>

#include "interaction/Item.h"
#include "interaction/ItemFixture.h"
#include "platform/object/TypeRegistration.h"
#include "platform/physics/Rigidbody2D.h"

using eng::Vec2;
using eng::Vec3;
using Message = ItemTestStation::Message;

// Ties the message constants to the methods that answer them, so that a message sent by name
// reaches the station and lands in its record.
ENG_TYPE(ItemTestStation, eng::Behaviour) {
  b.op(StationMessage::kSetSelectedItem, &ItemTestStation::SetSelectedItem);
  b.op(StationMessage::kItemReleased, &ItemTestStation::ItemReleased);
  b.op(StationMessage::kItemOnTriggerEnter, &ItemTestStation::ItemOnTriggerEnter);
  b.op(StationMessage::kItemOnTriggerExit, &ItemTestStation::ItemOnTriggerExit);
}

namespace {

// Each component has its own EXPECT, so a failure names the axis and the others are still checked.
// Some callers that compare finger positions widen the tolerance to 0.01.
void expectVec(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}
// The type of the actual value picks the overload, since a braced expected value has no type of
// its own.
void expectVec(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

enum class Event { Down, Drag, Up };

// Which pointer event sends which message in which state. Drag and Up cases start from a real
// pick-up (so a body exists), then the state is set.
struct ProtocolCase {
  // Becomes the end of the test's name, so it must be unique and hold just letters, digits and
  // underscores.
  const char* name;
  Event event;
  // Written straight into the item right before the event. That allows states such as locked yet
  // held, which EnableDrag(false) would not leave because it clears the hold as well.
  bool canDrag, isHoldingItem;
  // Expected names in order; an empty list means the event must send nothing.
  std::vector<std::string> messages;
  bool follows;   // Drag: the item moved under the finger
  bool backHome;  // Up: the item went back to its start position
};

// Serves both TEST_P and TEST_F. GetParam() may be called only from the TEST_P body, as the plain
// tests have no parameter.
class ItemProtocolTest : public ItemFixture, public ::testing::WithParamInterface<ProtocolCase> {};

TEST_P(ItemProtocolTest, SendsTheMessageOfItsState) {
  const ProtocolCase& c = GetParam();
  // The drag to (100, 50) takes the item away from home; otherwise "stayed where it was" and "went
  // home" would look the same after a release.
  if (c.event != Event::Down) {
    down();
    dragAt({100, 50});
  }
  item->canDrag = c.canDrag;
  item->isHoldingItem = c.isHoldingItem;
  // Drops the SetSelectedItem of the set-up pick-up, which would otherwise count as an answer to
  // the tested event.
  station->received.clear();
  // A world position, so that it can still be compared if the event changes the parent.
  const Vec3 before = item->transform().position();
  switch (c.event) {
    case Event::Down:
      down();
      break;
    case Event::Drag:
      dragAt({-50, 120});
      break;
    case Event::Up:
      up();
      break;
  }
  EXPECT_EQ(messageNames(), c.messages);
  if (c.event == Event::Drag) {
    // A held item is a child of the canvas, so its local position uses the same units as the
    // finger point given to dragAt.
    const Vec2 local = item->transform().localPosition().xy();
    if (c.follows) expectVec(local, {-50, 120});
    else expectVec(item->transform().position(), before);
  }
  if (c.event == Event::Up) {
    // The body goes on every release, even when the rest is skipped.
    EXPECT_FALSE(hasBody());
    // Only UpHeld goes home. The other Up rows lose the body but stay at (100, 50), where the
    // set-up drag left them.
    if (c.backHome) {
      EXPECT_EQ(item->transform().parent(), &table->transform());
      expectVec(item->transform().anchoredPosition(), {-300, -100});
    } else {
      expectVec(item->transform().position(), before);
    }
  }
  // Checks nothing when no message is due, so it holds for the silent rows too.
  for (const Message& m : station->received) EXPECT_EQ(m.argument, "Sausage");
}

// Taken together, the rows say that a press needs canDrag alone, while a drag or a release needs
// canDrag and isHoldingItem. A press on an item already held therefore sends SetSelectedItem
// again.
INSTANTIATE_TEST_SUITE_P(
    States, ItemProtocolTest,
    ::testing::Values(ProtocolCase{"DownFree", Event::Down, true, false, {"SetSelectedItem"}, false, false},
                      ProtocolCase{"DownWhileHolding", Event::Down, true, true, {"SetSelectedItem"}, false, false},
                      ProtocolCase{"DownLocked", Event::Down, false, false, {}, false, false},
                      ProtocolCase{"DragHeld", Event::Drag, true, true, {}, true, false},
                      ProtocolCase{"DragNotHeld", Event::Drag, true, false, {}, false, false},
                      ProtocolCase{"DragLockedHeld", Event::Drag, false, true, {}, false, false},
                      ProtocolCase{"UpHeld", Event::Up, true, true, {"ItemReleased"}, false, true},
                      ProtocolCase{"UpNotHeld", Event::Up, true, false, {}, false, false},
                      ProtocolCase{"UpLockedHeld", Event::Up, false, true, {}, false, false},
                      ProtocolCase{"UpLocked", Event::Up, false, false, {}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemProtocolTest, PickUpLiftsTheItemAboveAllButTheRootsLastChildAndReleasePutsItBack) {
  item->holdSprite = heldSprite;
  item->useDefaultRotation = false;
  item->holdRotation = {0, 0, 20};
  item->useDefaultScale = false;
  item->holdScale = {1.2f, 1.2f, 1};
  // With this sibling behind it, index 0 after the release shows that the old place was restored;
  // appending the item would put it last.
  makeItem("Other", table, {300, -100});  // a sibling after it
  down();
  eng::Transform& t = item->transform();
  // An ASSERT, because the sibling indices below mean something only under the canvas. With n
  // children the item sits at n - 2 and "Lamp" keeps n - 1.
  ASSERT_EQ(t.parent(), &canvas->transform());
  EXPECT_EQ(t.GetSiblingIndex(), canvas->transform().childCount() - 2);
  EXPECT_EQ(canvas->transform().GetChild(canvas->transform().childCount() - 1)->gameObject().name(), "Lamp");
  expectVec(t.localEulerAngles(), {0, 0, 20});
  expectVec(t.localScale(), {1.2f, 1.2f, 1});
  EXPECT_EQ(image()->sprite, heldSprite);
  // The size changes with the sprite: 240 by 110 while held, 200 by 100 again after the release.
  expectVec(t.sizeDelta(), {240, 110});
  EXPECT_EQ(secondImage()->sprite, heldSprite);
  EXPECT_TRUE(hasBody());
  EXPECT_FALSE(shadow().activeSelf());
  EXPECT_TRUE(item->isHoldingItem);

  dragAt({0, 0});
  up();
  ASSERT_EQ(t.parent(), &table->transform());
  EXPECT_EQ(t.GetSiblingIndex(), 0);
  expectVec(t.anchoredPosition(), {-300, -100});
  expectVec(t.localEulerAngles(), {0, 0, 0});
  expectVec(t.localScale(), {1, 1, 1});
  EXPECT_EQ(image()->sprite, restSprite);
  expectVec(t.sizeDelta(), {200, 100});
  EXPECT_TRUE(shadow().activeSelf());
  EXPECT_FALSE(item->isHoldingItem);
  EXPECT_EQ(messageNames(), (std::vector<std::string>{"SetSelectedItem", "ItemReleased"}));
}

// The second press must neither record the held place as the new home nor add another body. It
// does send SetSelectedItem once more.
TEST_F(ItemProtocolTest, ASecondFingerOnAHeldItemKeepsItsHomeAndOneBody) {
  down();
  dragAt({50, 50});
  down();  // a second finger
  EXPECT_EQ(liveBodies(), 1);
  up();
  EXPECT_EQ(item->transform().parent(), &table->transform());
  expectVec(item->transform().anchoredPosition(), {-300, -100});
  // The first release ended the hold, so this one finds nothing to release and sends no second
  // ItemReleased.
  up();  // the second finger lifts: nothing more
  step();
  EXPECT_TRUE(item->gameObject().GetComponents<eng::Rigidbody2D>().empty());
  EXPECT_EQ(messageNames(), (std::vector<std::string>{"SetSelectedItem", "SetSelectedItem", "ItemReleased"}));
}

TEST_F(ItemProtocolTest, DragFollowsTheFirstTouchButNeverAbove78PercentOfTheScreenHeight) {
  // 720 pixels high: the highest finger point the item follows is 0.78 x 720 = 561.6 pixels,
  // 201.6 canvas units above the centre.
  struct Case {
    Vec2 finger;
    Vec3 offset;
    Vec2 expected;
  };
  // The limit applies to the finger before the offset is added. In the last row y 350 is cut to
  // 201.6 and the offset of -20 gives 181.6, while x is just -400 + 10 = -390. The second row, at
  // 201, lies below the limit and passes unchanged.
  const Case cases[] = {
      {{-200, 100}, {}, {-200, 100}},
      {{150, 201}, {}, {150, 201}},
      {{150, 330}, {}, {150, 201.6f}},
      {{-400, 350}, {10, -20, 0}, {-390, 181.6f}},
  };
  // One pick-up serves all rows, so a changed holdPositionOffset has to take effect at the next
  // drag.
  down();
  for (const Case& c : cases) {
    item->holdPositionOffset = c.offset;
    dragAt(c.finger);
    expectVec(item->transform().localPosition().xy(), c.expected, 0.01f);
  }
}

TEST_F(ItemProtocolTest, ReportsContactsOnlyWithExactlyNamedObjects) {
  makeTarget("Plate", {200, 0});
  makeTarget("plate", {-200, 200});
  makeTarget("Bowl", {200, 250});
  down();
  // Enters "Plate", moves a little inside it without a second enter, and leaves it. It then visits
  // "plate" and "Bowl", which must stay silent. The finger's y of 250 puts the item at 201.6,
  // because of the height limit.
  const Vec2 path[] = {{200, 0}, {210, 10}, {-50, 0}, {-200, 200}, {200, 250}, {-200, -300}};
  for (Vec2 p : path) {
    dragAt(p);
    // Contacts come out of a stepped frame, so each point gets its own before the finger moves on.
    step();
  }
  EXPECT_EQ(station->received,
            (std::vector<Message>{
                {"SetSelectedItem", "Sausage"}, {"ItemOnTriggerEnter", "Plate"}, {"ItemOnTriggerExit", "Plate"}}));
  // Without a body (not held) nothing touches anything.
  up();
  station->received.clear();
  item->transform().setAnchoredPosition({200, 0});
  step(2);
  EXPECT_TRUE(station->received.empty());
}

TEST_F(ItemProtocolTest, LockingTheItemInsideAContactLeavesItToTheStation) {
  makeTarget("Plate", {200, 0});
  // The hook runs while the enter message is being delivered, so the item is locked from inside
  // its own contact report.
  station->onMessage = [this](const Message& m) {
    if (m.name == "ItemOnTriggerEnter") item->EnableDrag(false);
  };
  down();
  dragAt({200, 0});
  step();
  // Proves that the contact happened and the hook ran; without that the checks below would say
  // nothing about locking.
  ASSERT_FALSE(item->canDrag);
  EXPECT_FALSE(item->isHoldingItem);
  const Vec3 locked = item->transform().position();
  dragAt({-100, -200});  // the finger goes on; the item stays
  expectVec(item->transform().position(), locked);
  // The release still removes the body of a locked item, but skips the way home: the item stays
  // under the canvas where it was locked.
  up();
  step();
  expectVec(item->transform().position(), locked);
  EXPECT_EQ(item->transform().parent(), &canvas->transform());
  EXPECT_FALSE(hasBody());
  // No "ItemReleased"; the body's end ends the overlap at once.
  EXPECT_EQ(messageNames(), (std::vector<std::string>{"SetSelectedItem", "ItemOnTriggerEnter", "ItemOnTriggerExit"}));
  // Pointer events are ignored while locked; EnableDrag(true) makes it an item again.
  down();
  EXPECT_FALSE(item->isHoldingItem);
  item->EnableDrag(true);
  down();
  EXPECT_TRUE(item->isHoldingItem);
}

TEST_F(ItemProtocolTest, ADropWithoutResetStaysWhereItFellButTakesBackItsLook) {
  // The flag affects the position alone. Parent, rotation, scale and sprite are still restored,
  // and ItemReleased is still sent.
  item->SetResetPosOnPointerUp(false);
  item->holdSprite = heldSprite;
  item->useDefaultRotation = false;
  item->holdRotation = {0, 0, -30};
  item->useDefaultScale = false;
  item->holdScale = {0.5f, 0.5f, 1};
  down();
  dragAt({120, 80});
  up();
  eng::Transform& t = item->transform();
  EXPECT_EQ(t.parent(), &table->transform());
  // The finger's canvas point and the anchored position under the table share the same numbers in
  // this fixture, so (120, 80) can be compared directly.
  expectVec(t.anchoredPosition(), {120, 80}, 0.01f);
  expectVec(t.localEulerAngles(), {0, 0, 0});
  expectVec(t.localScale(), {1, 1, 1});
  EXPECT_EQ(image()->sprite, restSprite);
  EXPECT_EQ(messageNames().back(), "ItemReleased");
  // Reset ignores the flag; ResetStartPosition makes this the new home.
  item->Reset();
  expectVec(t.anchoredPosition(), {-300, -100});
  // Reset took the item home, so it is dropped at (120, 80) once more; the flag is still off and
  // it stays there for ResetStartPosition to record.
  down();
  dragAt({120, 80});
  up();
  item->ResetStartPosition();
  expectVec(item->startPosition, {120, 80, 0}, 0.01f);
}

TEST_F(ItemProtocolTest, ResetAndResetParentBringTheItemToTheRecordedParent) {
  eng::GameObject* shelf = makeUi("Shelf", canvas, {0, 200}, {400, 100});
  makeUi("Jar", shelf, {0, 0}, {50, 50});
  item->holdSprite = heldSprite;
  down();
  dragAt({50, 50});
  const Vec3 held = item->transform().position();
  // With arguments, ResetParent replaces the recorded parent and sibling index; the later Reset
  // carries out the move.
  item->ResetParent(&shelf->transform(), 0);
  expectVec(item->transform().position(), held);  // records only
  EXPECT_EQ(item->transform().parent(), &canvas->transform());
  item->Reset();
  EXPECT_FALSE(hasBody());
  EXPECT_EQ(item->transform().parent(), &shelf->transform());
  EXPECT_EQ(item->transform().GetSiblingIndex(), 0);
  // The home position is kept as plain numbers and applied in the new parent's space, so it still
  // reads (-300, -100) under the shelf.
  expectVec(item->transform().anchoredPosition(), {-300, -100});
  EXPECT_EQ(image()->sprite, restSprite);
  EXPECT_TRUE(shadow().activeSelf());
  EXPECT_TRUE(item->isHoldingItem);  // Reset leaves the flags alone
  EXPECT_EQ(messageNames(), std::vector<std::string>{"SetSelectedItem"});

  item->transform().SetParent(&table->transform());
  // Without arguments it moves the item to the recorded parent at once, unlike the call above.
  item->ResetParent();
  EXPECT_EQ(item->transform().parent(), &shelf->transform());
}

// The parent is recorded at a pick-up, or by ResetParent, but the start position is known before
// that. An early Reset therefore restores the position, leaves the parent alone and logs an error.
TEST_F(ItemProtocolTest, ResetBeforeAnyPickUpKeepsTheParent) {
  item->transform().setAnchoredPosition({0, 0});
  item->Reset();
  EXPECT_EQ(item->transform().parent(), &table->transform());
  expectVec(item->transform().anchoredPosition(), {-300, -100});
  EXPECT_TRUE(loggedContaining(eng::Log::Level::Error, "no start parent"));
}

TEST_F(ItemProtocolTest, AMissingReceiverIsLoggedAndTheItemCarriesOn) {
  world().Destroy(station);
  // Lets the destruction take effect before the item looks for its receiver.
  step();
  down();
  up();
  EXPECT_TRUE(loggedContaining(eng::Log::Level::Error, "SetSelectedItem"));
  EXPECT_TRUE(loggedContaining(eng::Log::Level::Error, "ItemReleased"));
  expectVec(item->transform().anchoredPosition(), {-300, -100});
}

TEST_F(ItemProtocolTest, TheRealPointerPathPicksDragsAndDrops) {
  makeTarget("Plate", {200, 0});
  // The drag has to begin at the item's home, since here the item is found from where the finger
  // is.
  dragTo({-300, -100}, {200, 0}, 10);
  step();
  EXPECT_TRUE(item->isHoldingItem);
  release({200, 0});
  step();
  // The body goes first on release, and with it the overlap.
  EXPECT_EQ(messageNames(),
            (std::vector<std::string>{"SetSelectedItem", "ItemOnTriggerEnter", "ItemOnTriggerExit", "ItemReleased"}));
  expectVec(item->transform().anchoredPosition(), {-300, -100});
}

}  // namespace
