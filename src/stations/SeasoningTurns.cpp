/*
 * Keeps the turn as an index into the station's list: it starts at 0 and moves only in advance(),
 * which also ends the acting state.
 */
#include "stations/SeasoningTurns.h"

#include "stations/Seasoning.h"

eng::GameObject* SeasoningTurns::currentEntry() const {
  const size_t turn = static_cast<size_t>(current_);
  return turn < order_.size() ? order_[turn].get() : nullptr;
}

bool SeasoningTurns::advance() {
  acting_ = false;
  if (isLast()) return false;
  ++current_;
  return true;
}

// An item not in the list has turn -1, so it never waits.
bool SeasoningTurns::waits(const Item& item) const { return Seasoning::turnOf(order_, item) > current_; }

Item* SeasoningTurns::inTurn() const { return acting_ ? nullptr : Seasoning::itemAt(order_, current_); }
