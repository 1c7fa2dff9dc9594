/*
 * Keeps one entry per asker, oldest first, holding weak references that are checked again at each
 * query. Reposting moves an asker to the newest place.
 */
#include "platform/input/Answers.h"

#include <algorithm>

#include "platform/object/GameObject.h"

namespace eng {

void Answers::post(const GameObject& asker, std::vector<GameObject*> taps) {
  withdraw(asker);
  Posted p{&asker, {}};
  for (GameObject* t : taps) p.taps.emplace_back(t);
  posted_.push_back(std::move(p));
}

void Answers::withdraw(const GameObject& asker) {
  // Askers that are gone go too, so the list never outgrows the askers alive.
  std::erase_if(posted_, [&asker](const Posted& p) { return !p.asker || p.asker.get() == &asker; });
}

std::vector<GameObject*> Answers::current() const {
  for (auto p = posted_.rbegin(); p != posted_.rend(); ++p) {
    const GameObject* asker = p->asker.get();
    if (!asker || asker->isDestroying() || !asker->activeInHierarchy()) continue;
    std::vector<GameObject*> taps;
    for (const auto& t : p->taps)
      if (GameObject* go = t.get(); go && go->activeInHierarchy()) taps.push_back(go);
    // One missing or inactive tap rejects the whole answer, and the search goes on to the next
    // older asker.
    if (taps.size() == p->taps.size() && !taps.empty()) return taps;
  }
  return {};
}

}  // namespace eng
