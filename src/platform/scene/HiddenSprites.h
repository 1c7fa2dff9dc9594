#pragma once
#include "platform/services/Resources.h"

namespace eng {

class GameObject;
struct DrawList;
class Sprite;
class World;

// What holds pictures without showing them (Resources::letGoHidden): the components that show
// nothing now, disabled or on an inactive object (a closed dialog, a panel waiting for its moment),
// and the last frame's draw list.
Resources::IdleHolders idleHolders(const World& world, const DrawList& lastFrame);

// Starts reading, on a thread of their own, the pictures of an object and all below it, shown or
// not, that hold no pixels: for a panel that opens a frame or more from now without a stall.
void readSpritesAhead(const GameObject& root);

}  // namespace eng
