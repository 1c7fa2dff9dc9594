/*
 * Runs SeasoningTurns over hand-built items, with no station involved: startActing marks the
 * current turn as busy, and advance ends it and moves to the next entry, if there is one.
 */
#include <gtest/gtest.h>

#include "StationFixture.h"
#include "stations/SeasoningTurns.h"

namespace {

class SeasoningTurnsTest : public StationFixture {};

// Salt, then pepper whose Item sits under a holder, then the sauce: each waits for its turn, the
// one in turn is offered only while none acts, and the last turn stays put.
TEST_F(SeasoningTurnsTest, WalksTheOrderOneChainAtATime) {
  Item* salt = makeItem("Salt", canvas, {-200, 0}, {"Plate"});
  eng::GameObject* holder = makeUi("PepperHolder", canvas, {0, 0}, {10, 10});
  Item* pepper = makeItem("Pepper", holder, {0, 0}, {"Plate"});
  Item* sauce = makeItem("BBQ Sauce", canvas, {200, 0}, {"Plate"});
  // The middle entry is the holder, not the pepper's own object, so inTurn has to find the Item
  // beneath it.
  const std::vector<eng::Ref<eng::GameObject>> order{&salt->gameObject(), holder, &sauce->gameObject()};
  SeasoningTurns turns(order);

  EXPECT_EQ(turns.current(), 0);
  EXPECT_EQ(turns.currentEntry(), &salt->gameObject());
  EXPECT_EQ(turns.inTurn(), salt);
  EXPECT_FALSE(turns.waits(*salt));
  EXPECT_TRUE(turns.waits(*pepper));
  EXPECT_TRUE(turns.waits(*sauce));

  turns.startActing();
  EXPECT_TRUE(turns.acting());
  EXPECT_EQ(turns.inTurn(), nullptr) << "nothing is offered while a chain runs";
  ASSERT_TRUE(turns.advance());
  EXPECT_FALSE(turns.acting());
  EXPECT_EQ(turns.inTurn(), pepper);
  // With the turn at index 1, only entries after it wait: salt at 0 and pepper at 1 do not, sauce
  // at 2 does.
  EXPECT_FALSE(turns.waits(*salt)) << "a used seasoning does not wait";
  EXPECT_FALSE(turns.waits(*pepper));
  EXPECT_TRUE(turns.waits(*sauce));

  ASSERT_TRUE(turns.advance());
  EXPECT_TRUE(turns.isLast());
  turns.startActing();
  // A refused advance still clears the acting state, so the sauce at index 2 is offered again.
  EXPECT_FALSE(turns.advance()) << "the last turn has no next";
  EXPECT_FALSE(turns.acting());
  EXPECT_EQ(turns.current(), 2);
  EXPECT_EQ(turns.inTurn(), sauce);
}

TEST_F(SeasoningTurnsTest, AnEmptyOrHollowOrderOffersNothing) {
  const std::vector<eng::Ref<eng::GameObject>> none;
  SeasoningTurns empty(none);
  EXPECT_EQ(empty.currentEntry(), nullptr);
  EXPECT_EQ(empty.inTurn(), nullptr);
  EXPECT_TRUE(empty.isLast());
  EXPECT_FALSE(empty.advance());

  // An entry with no Item on or below it yields null.
  const std::vector<eng::Ref<eng::GameObject>> hollow{makeUi("NoItem", canvas, {0, 0}, {10, 10})};
  EXPECT_EQ(SeasoningTurns(hollow).inTurn(), nullptr);
}

}  // namespace
