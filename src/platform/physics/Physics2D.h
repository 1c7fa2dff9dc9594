#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/object/Object.h"
#include "platform/physics/Shape2D.h"

namespace eng {

class Collider2D;
class Rigidbody2D;
class GameObject;

// Trigger areas and kinematic bodies; reports overlaps that begin, continue and end.
// Two live colliders pair when at least one is a trigger and at least one is attached to a
// dynamic or kinematic body; colliders on the same body never pair. Each side is told the other's
// collider, on every live component of its collider's object and of its body's object:
// OnTriggerEnter2D when an overlap begins, OnTriggerStay2D on each later update while it lasts,
// OnTriggerExit2D when it ends. Disabling, hiding or destroying a collider or a body ends the
// overlaps that depend on it at once, inside that call; a side being destroyed is not told.
class Physics2D {
 public:
  Physics2D();
  ~Physics2D();
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  // Finds this frame's overlaps and delivers the messages: ends, then beginnings, then stays.
  void update();
  // Forgets every collider, body and overlap without messages (engine shutdown).
  void clear();

  // Live colliders whose area holds the world point, in creation order.
  std::vector<Collider2D*> OverlapPoint(Vec2 world) const;
  // Whether the two are in a reported overlap (begun and not yet ended).
  bool IsTouching(const Collider2D& a, const Collider2D& b) const;
  // The nearest live body on the collider's object or an ancestor; null for none.
  Rigidbody2D* attachedBody(const Collider2D& c) const;
  // Overlaps in progress.
  size_t contactCount() const { return contacts_.size(); }

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  enum class Phase { Enter, Stay, Exit };
  struct Contact {
    std::uint64_t sa = 0, sb = 0;  // collider serials, sa < sb
    Ref<Collider2D> a, b;
    Ref<Rigidbody2D> bodyA, bodyB;  // the bodies each side was attached to
    std::uint64_t id = 0;           // tells a contact from a later one of the same pair
    unsigned told = 0;              // bit 0: side a was told it began, bit 1: side b
  };
  struct Event {
    Phase phase;
    Contact contact;
  };

  void add(Collider2D& c);
  void remove(Collider2D& c);
  void add(Rigidbody2D& b);
  void remove(Rigidbody2D& b);

  void merge();
  void deliver(const Event& e);
  void deliverSide(Phase phase, const Contact& c, bool sideA);
  // Ends at once, with exit messages, every overlap for which depends(contact) holds.
  template <class Depends>
  void endContacts(Depends depends);
  Contact* find(std::uint64_t sa, std::uint64_t sb);
  const Contact* find(std::uint64_t sa, std::uint64_t sb) const;
  bool current(const Contact& c) const;

  std::vector<Collider2D*> colliders_;  // live, by serial
  std::vector<Rigidbody2D*> bodies_;    // live, in enabling order
  std::vector<Contact> contacts_;       // by (sa, sb)
  // Scratch of one update, kept so that a steady frame allocates nothing.
  std::vector<Shape2D> shapes_;
  std::vector<Rigidbody2D*> attached_;
  std::vector<Contact> found_, next_;
  std::vector<Event> events_;
  std::uint64_t contactIds_ = 0;
  bool updating_ = false;
};

}  // namespace eng
