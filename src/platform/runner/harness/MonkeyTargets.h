#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace eng {

class World;
class EventSystem;

// What is on screen for the monkey to reach, in screen pixels (y up from the bottom edge).
struct MonkeyTargets {
  std::vector<Vec2> interactive;  // where a press lands on an object that answers the pointer
  std::vector<Vec2> draggable;    // those of them whose object follows a drag (items, tools)
  std::vector<Vec2> pictures;     // centres of the other pictures on screen
  std::vector<Vec2> dropZones;    // objects with a live trigger area, where items are taken to

  static MonkeyTargets find(World& world, const EventSystem& events);
};

}  // namespace eng
