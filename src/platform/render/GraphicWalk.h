#pragma once
#include <functional>

#include "platform/render/DrawList.h"

namespace eng {

class World;
class Graphic;
struct View;

// Extra facts of a graphic met on the walk.
struct WalkState {
  bool raycastable = true;  // no enclosing group blocks the pointer
};

// Visits every active, enabled graphic in draw order (canvases by sorting order, then depth
// first) with the mapping from its local units to screen pixels, the group alpha and the clip of
// the enclosing masks.
void walkGraphics(World& world, const View& view, DrawList* list,
                  const std::function<void(Graphic&, DrawContext&, const WalkState&)>& visit);

}  // namespace eng
