#pragma once
#include <map>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/PointerEvent.h"

namespace eng {

class World;
class GameObject;

// Delivers pointer down, drag, up, click, enter and exit to the topmost picture under the pointer:
// the event goes to the nearest object, from that picture up, that answers it. Touch and mouse
// alike; a press that turns into a drag of another object loses its click.
class EventSystem {
 public:
  void process(const std::vector<PointerInput>& inputs, World& world);
  // Topmost raycast target under a screen point (pixels, y up), or null.
  GameObject* raycast(Vec2 screen, World& world) const;
  // Pixels a press must travel before it counts as a drag.
  float dragThreshold = 10;
  // While set (and active), every press goes to `owner`, whatever lies under it (`hovered` still
  // says what that is): an item lifted by a tap takes the tap that says where it goes. Null ends it.
  void capturePresses(GameObject* owner) { captor_ = owner; }
  GameObject* pressCaptor() const { return captor_.get(); }

 private:
  struct Pointer {
    PointerEvent ev;
    bool pressed = false;
    Ref<GameObject> entered;
  };
  void down(Pointer& p, World& world);
  void move(Pointer& p, World& world);
  void up(Pointer& p, World& world);
  void hover(Pointer& p, GameObject* hit);

  std::map<int, Pointer> pointers_;
  Ref<GameObject> captor_;
};

}  // namespace eng
