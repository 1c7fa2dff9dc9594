#pragma once
#include <vector>

#include "platform/object/Object.h"

namespace eng {

class GameObject;

// Taps that answer a question the game asks now, posted by the asking object for players that are
// told the answer (the monkey's --answers, tests); nothing a person touches reads it. An asker
// posts again whenever its answer changes and withdraws it when it has none.
class Answers {
 public:
  // The answer of `asker`: the objects to tap, in order. Replaces its earlier one.
  void post(const GameObject& asker, std::vector<GameObject*> taps);
  void withdraw(const GameObject& asker);
  // The newest answer whose asker is still there and active and whose taps all are; empty for none.
  std::vector<GameObject*> current() const;

 private:
  struct Posted {
    Ref<const GameObject> asker;
    std::vector<Ref<GameObject>> taps;
  };
  std::vector<Posted> posted_;
};

}  // namespace eng
