/*
 * Keeps the set of overlapping collider pairs and turns changes in it into trigger messages.
 * Colliders and bodies come and go through add and remove; update tests pairs into found_, merge
 * compares them with contacts_ and queues events, and deliver sends these to both sides. The
 * comparison relies on colliders_, found_ and contacts_ sharing one order, by serial. Handlers may
 * change the lists while messages go out, so contacts hold Refs and an id that are looked at again
 * before a call.
 */
#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <utility>

#include "platform/object/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace eng {

namespace {

// Orders pairs by first serial, then second: (1, 9) comes before (2, 3).
bool before(std::uint64_t a1, std::uint64_t b1, std::uint64_t a2, std::uint64_t b2) {
  return a1 < a2 || (a1 == a2 && b1 < b2);
}

// A receiver must be shown and not on its way out (its own Destroy or an ancestor's).
bool receives(const GameObject& go) {
  if (!go.activeInHierarchy()) return false;
  for (const Transform* t = &go.transform(); t; t = t->parent())
    if (t->gameObject().isDestroying()) return false;
  return true;
}

}  // namespace

Physics2D::Physics2D() = default;
Physics2D::~Physics2D() = default;

void Physics2D::clear() {
  colliders_.clear();
  bodies_.clear();
  contacts_.clear();
  found_.clear();
  next_.clear();
  events_.clear();
}

// The insert position comes from the serial, so a collider enabled again late returns to its old
// place in the order; adding one already listed changes nothing.
void Physics2D::add(Collider2D& c) {
  auto at = std::lower_bound(colliders_.begin(), colliders_.end(), &c,
                             [](const Collider2D* x, const Collider2D* y) { return x->serial_ < y->serial_; });
  if (at != colliders_.end() && *at == &c) return;
  colliders_.insert(at, &c);
}

void Physics2D::remove(Collider2D& c) {
  auto it = std::find(colliders_.begin(), colliders_.end(), &c);
  // Disabling and a destroy request both lead here, so a repeated call must end quietly.
  if (it == colliders_.end()) return;
  colliders_.erase(it);
  const std::uint64_t s = c.serial_;
  endContacts([s](const Contact& k) { return k.sa == s || k.sb == s; });
}

void Physics2D::add(Rigidbody2D& b) {
  if (std::find(bodies_.begin(), bodies_.end(), &b) == bodies_.end()) bodies_.push_back(&b);
}

void Physics2D::remove(Rigidbody2D& b) {
  auto it = std::find(bodies_.begin(), bodies_.end(), &b);
  if (it == bodies_.end()) return;
  bodies_.erase(it);
  // Ends these overlaps even if the areas still touch. If a body further up still moves the
  // collider, the next update finds the pair again and begins a new overlap.
  endContacts([&b](const Contact& k) { return k.bodyA.get() == &b || k.bodyB.get() == &b; });
}

// Climbs from the collider's own object, so the closest body wins; disabled bodies have left
// bodies_ and are passed over.
Rigidbody2D* Physics2D::attachedBody(const Collider2D& c) const {
  for (const Transform* t = &c.transform(); t; t = t->parent())
    for (Rigidbody2D* b : bodies_)
      if (&b->gameObject() == &t->gameObject()) return b;
  return nullptr;
}

template <class Depends>
void Physics2D::endContacts(Depends depends) {
  if (std::none_of(contacts_.begin(), contacts_.end(), depends)) return;
  // Taken out of the set before any message, so that handlers see the overlap as over.
  std::vector<Contact> ended;
  // Closes the gaps in place and keeps the survivors' order, which the binary search in find
  // needs.
  size_t kept = 0;
  for (size_t i = 0; i < contacts_.size(); ++i) {
    if (depends(contacts_[i])) ended.push_back(std::move(contacts_[i]));
    else if (kept != i) contacts_[kept++] = std::move(contacts_[i]);
    else ++kept;
  }
  contacts_.resize(kept);
  for (const Contact& c : ended) deliver({Phase::Exit, c});
}

Physics2D::Contact* Physics2D::find(std::uint64_t sa, std::uint64_t sb) {
  return const_cast<Contact*>(std::as_const(*this).find(sa, sb));
}

const Physics2D::Contact* Physics2D::find(std::uint64_t sa, std::uint64_t sb) const {
  auto it = std::lower_bound(contacts_.begin(), contacts_.end(), std::pair(sa, sb),
                             [](const Contact& c, const std::pair<std::uint64_t, std::uint64_t>& k) {
                               return before(c.sa, c.sb, k.first, k.second);
                             });
  return it != contacts_.end() && it->sa == sa && it->sb == sb ? &*it : nullptr;
}

// A pair that ended and began again has the same serials but a new id, so an event queued for the
// earlier overlap no longer matches.
bool Physics2D::current(const Contact& c) const {
  const Contact* live = find(c.sa, c.sb);
  return live && live->id == c.id;
}

bool Physics2D::IsTouching(const Collider2D& a, const Collider2D& b) const {
  // Contacts are stored with the smaller serial first, so the arguments may come in either order.
  return find(std::min(a.serial_, b.serial_), std::max(a.serial_, b.serial_)) != nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPoint(Vec2 world) const {
  std::vector<Collider2D*> out;
  for (Collider2D* c : colliders_)
    if (c->OverlapPoint(world)) out.push_back(c);
  return out;
}

void Physics2D::update() {
  // A handler that calls update returns at once here; events_ is still being walked by the outer
  // call.
  if (updating_) return;
  updating_ = true;
  const size_t n = colliders_.size();
  shapes_.resize(n);
  attached_.resize(n);
  bool anyMoving = false;
  for (size_t i = 0; i < n; ++i) {
    shapes_[i] = colliders_[i]->worldShape();
    attached_[i] = attachedBody(*colliders_[i]);
    anyMoving = anyMoving || (attached_[i] && attached_[i]->moves());
  }
  // Brute force over pairs in serial order, which leaves found_ sorted like contacts_.
  found_.clear();
  // With no moving body the loop is skipped and found_ stays empty, so merge ends whatever
  // overlaps were left.
  for (size_t i = 0; anyMoving && i < n; ++i) {
    Rigidbody2D* bi = attached_[i];
    const bool iMoves = bi && bi->moves();
    for (size_t j = i + 1; j < n; ++j) {
      Rigidbody2D* bj = attached_[j];
      if (!iMoves && !(bj && bj->moves())) continue;
      if (bi && bi == bj) continue;
      if (!colliders_[i]->isTrigger && !colliders_[j]->isTrigger) continue;
      if (!shapes_[i].overlaps(shapes_[j])) continue;
      found_.push_back({colliders_[i]->serial_, colliders_[j]->serial_, colliders_[i], colliders_[j], bi, bj});
    }
  }
  // The new set is in place before the first message, so IsTouching inside a handler already
  // answers for this update.
  merge();
  for (Phase phase : {Phase::Exit, Phase::Enter, Phase::Stay})
    for (const Event& e : events_)
      if (e.phase == phase) deliver(e);
  events_.clear();
  found_.clear();
  updating_ = false;
}

// Walks both sorted lists side by side. Old (1,2), (1,4) against found (1,2), (2,3): (1,2) stays,
// (1,4) exits, (2,3) enters.
void Physics2D::merge() {
  next_.clear();
  events_.clear();
  size_t p = 0, q = 0;
  while (p < contacts_.size() || q < found_.size()) {
    const bool oldOnly = q == found_.size() ||
                         (p < contacts_.size() && before(contacts_[p].sa, contacts_[p].sb, found_[q].sa, found_[q].sb));
    if (oldOnly) {
      events_.push_back({Phase::Exit, contacts_[p++]});
      continue;
    }
    Contact c = found_[q++];
    if (p < contacts_.size() && contacts_[p].sa == c.sa && contacts_[p].sb == c.sb) {
      // Keeps the identity and the told bits of the running overlap, while the bodies are those
      // found in this update.
      c.id = contacts_[p].id;
      c.told = contacts_[p++].told;
      events_.push_back({Phase::Stay, c});
    } else {
      c.id = ++contactIds_;
      events_.push_back({Phase::Enter, c});
    }
    next_.push_back(std::move(c));
  }
  contacts_.swap(next_);
  next_.clear();
}

void Physics2D::deliver(const Event& e) {
  const Contact& c = e.contact;
  if (e.phase == Phase::Exit) {
    // Only a side that heard the beginning hears the end.
    if (c.told & 1u) deliverSide(Phase::Exit, c, true);
    if (c.told & 2u) deliverSide(Phase::Exit, c, false);
    return;
  }
  for (bool sideA : {true, false}) {
    if (e.phase == Phase::Enter) {
      Contact* live = find(c.sa, c.sb);
      if (!live || live->id != c.id) return;
      // Set on the stored contact, since the event's copy is dropped, and before the message: if
      // side a's handler disables collider b, a can still hear the exit, while b hears neither
      // message.
      live->told |= sideA ? 1u : 2u;
    }
    deliverSide(e.phase, c, sideA);
  }
}

void Physics2D::deliverSide(Phase phase, const Contact& c, bool sideA) {
  Collider2D* self = (sideA ? c.a : c.b).get();
  const Ref<Collider2D>& other = sideA ? c.b : c.a;
  if (!self) return;
  // The body's object is a second target only when it differs from the collider's, so its
  // components aren't called twice.
  Ref<GameObject> targets[2] = {&self->gameObject(), nullptr};
  if (Rigidbody2D* body = (sideA ? c.bodyA : c.bodyB).get(); body && &body->gameObject() != &self->gameObject())
    targets[1] = &body->gameObject();
  for (const Ref<GameObject>& target : targets) {
    // Handlers may add components, destroy things or end this overlap: check again before each call.
    for (size_t k = 0;; ++k) {
      GameObject* go = target.get();
      if (!go || !receives(*go) || k >= go->components().size()) break;
      Component& receiver = *go->components()[k];
      if (!receiver.isActiveAndEnabled() || receiver.isDestroying()) continue;
      Collider2D* o = other.get();
      // Exits skip the check for a current contact, because theirs has already left contacts_ when
      // they are sent.
      if (!o || (phase != Phase::Exit && !current(c))) return;
      if (phase == Phase::Enter) receiver.OnTriggerEnter2D(*o);
      else if (phase == Phase::Stay) receiver.OnTriggerStay2D(*o);
      else receiver.OnTriggerExit2D(*o);
    }
  }
}

}  // namespace eng
