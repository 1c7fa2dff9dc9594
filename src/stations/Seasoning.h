#pragma once
#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/object/Object.h"

namespace eng {
class Component;
class GameObject;
class Graphic;
class Transform;
}  // namespace eng
class Item;

// The seasonings' timelines, shared by the stations that season something in a dish (the meat on
// its plate, the mince in its bowl). Each is one sequence bound to the station that runs it, so it
// ends with the station. Positions are the dish's local units, angles degrees, times seconds of
// scaled game time.
namespace Seasoning {

// Salt or pepper: into the dish's space, land at `landing` (0.35 s), pause (0.1 s), tilt (0.45 s),
// shake twice with a sprinkle at 1.185 s and 1.755 s (the shaker's particles, then `sprinkled`)
// while `layer` (if any) fades in from the second sprinkle; at 2.305 s the shaker goes home and
// `done` runs.
void shake(eng::Component& station, Item& shaker, eng::Transform& dish, eng::Vec2 landing, eng::Graphic* layer,
           std::function<void()> sprinkled, std::function<void()> done);

// The sauce: into the dish's space at `pourAt`, tilt (0.65 s), pour (the bottle's particles, then
// `pouring`), 0.9 s later `growing` (if any) grows to scale 1 over 3.5 s; the bottle goes home at
// once and again `secondHomeAfter` later, and `done` runs.
void pour(eng::Component& station, Item& bottle, eng::Transform& dish, eng::Vec2 pourAt, eng::Transform* growing,
          float secondHomeAfter, std::function<void()> pouring, std::function<void()> done);

// The object's own Item, else the last one among its descendants in hierarchy order (a seasoning
// whose picture sits under a holder).
Item* itemOf(eng::GameObject& go);

// The place in `order` of the entry that carries `item` (by itemOf); -1 when none does.
int turnOf(const std::vector<eng::Ref<eng::GameObject>>& order, const Item& item);
// The Item of the entry at `turn`; null when the entry is out of range, gone or has none.
Item* itemAt(const std::vector<eng::Ref<eng::GameObject>>& order, int turn);

}  // namespace Seasoning
