#pragma once
#include <unordered_map>

namespace eng {

class Sprite;
class World;

// For every sprite, how many of its holders are components that show nothing now: disabled, or on
// an inactive object (a closed dialog, a panel waiting for its moment). A sprite that nothing else
// holds but the resource cache is drawn nowhere, so its picture can let go of its pixels.
std::unordered_map<const Sprite*, long> hiddenSpriteHolds(const World& world);

}  // namespace eng
