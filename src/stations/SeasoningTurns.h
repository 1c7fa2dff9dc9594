#pragma once
#include <vector>

#include "platform/object/Object.h"

namespace eng {
class GameObject;
}  // namespace eng
class Item;

// Whose turn it is among a station's seasonings, used one after another in the order of its list,
// and whether the one in turn is still acting (its chain runs, so contacts are ignored).
class SeasoningTurns {
 public:
  // Keeps a reference to `order`, the owning station's list.
  explicit SeasoningTurns(const std::vector<eng::Ref<eng::GameObject>>& order) : order_(order) {}
  SeasoningTurns(const SeasoningTurns&) = delete;
  SeasoningTurns& operator=(const SeasoningTurns&) = delete;

  // The index into the order of the seasoning in turn.
  int current() const { return current_; }
  bool isLast() const { return current_ >= static_cast<int>(order_.size()) - 1; }
  // The entry in turn; null when it is gone or the order is empty.
  eng::GameObject* currentEntry() const;

  // A seasoning's chain runs, until advance().
  bool acting() const { return acting_; }
  void startActing() { acting_ = true; }
  // The chain ended: the next one's turn, unless this was the last; true when the turn moved.
  bool advance();

  // True for a seasoning whose turn is still to come (a later one dragged early).
  bool waits(const Item& item) const;
  // The Item of the seasoning in turn while none acts; null otherwise.
  Item* inTurn() const;

 private:
  const std::vector<eng::Ref<eng::GameObject>>& order_;
  int current_ = 0;
  bool acting_ = false;
};
