/*
 * Turns the active and enabled flags of scene objects into life-cycle calls, and owns the objects
 * while it does so. Construction and setActive both lead into propagate, which walks a subtree and
 * switches components through goLive and goDead. goLive queues components for Start, and
 * updateBehaviours works through that queue before it calls Update. Destroy only marks and queues;
 * flushDestroyed and clearScene do the freeing, through deleteNow for whole objects. Callbacks can
 * re-enter the world, so flags are set before the calls they guard and growing lists are walked by
 * index.
 */
#include "platform/object/World.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

namespace eng {

World::World(Engine* engine) : engine_(engine) {}
// Clearing here lets OnDisable and OnDestroy run while the world's lists still exist; plain member
// destruction would free the objects without those calls.
World::~World() { clearAll(); }

Engine& World::engine() const {
  if (!engine_) throw std::logic_error("this world belongs to no engine");
  return *engine_;
}

// The returned pointer does not own the object. Until Construct sets constructed_, propagate and
// both visitors skip it, so a loader can fill it in without any callback running.
GameObject* World::CreateUnconstructed(std::string name, Transform* parent, bool rect) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject* go = objects_.back().get();
  if (rect) go->transform().makeRect();
  if (parent) {
    go->transform_.parent_ = parent;
    parent->children_.push_back(&go->transform_);
  } else {
    roots_.push_back(&go->transform_);
  }
  return go;
}

GameObject* World::CreateObject(std::string name, Transform* parent, bool rect) {
  GameObject* go = CreateUnconstructed(std::move(name), parent, rect);
  Construct(*go);
  return go;
}

// OnLoaded reaches the whole subtree before the first Awake, so an Awake can rely on its relatives
// being loaded. Parents come before their children, but the stack takes the last sibling first.
void World::Construct(GameObject& root) {
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    g->constructed_ = true;
    for (size_t i = 0; i < g->components_.size(); ++i) g->components_[i]->OnLoaded();
    for (Transform* ch : g->transform_.children_) stack.push_back(&ch->gameObject());
  }
  // Under an inactive parent nothing wakes yet; Awake then waits until an activation reaches the
  // object.
  if (root.activeInHierarchy()) propagate(root, true);
}

void World::propagate(GameObject& go, bool active) {
  if (!go.constructed_ || go.destroying_) return;
  for (size_t i = 0; i < go.components_.size(); ++i) {
    Component& c = *go.components_[i];
    if (active) {
      if (!go.activeInHierarchy()) return;  // a component deactivated its own object
      if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
      }
      // Both flags are read after Awake, which may have disabled the component or deactivated the
      // object.
      if (c.enabled_ && go.activeInHierarchy()) goLive(c);
    } else {
      goDead(c, true);
    }
  }
  // Children may be added or moved by the calls above: walk a copy.
  std::vector<Transform*> kids = go.transform_.children_;
  // A child is skipped if a callback moved it away, if its own flag is off, or if the hierarchy
  // state no longer matches this pass because a nested setActive has already reversed it.
  for (Transform* ch : kids)
    if (ch->parent_ == &go.transform_ && ch->gameObject().activeSelf_ && ch->gameObject().activeInHierarchy() == active)
      propagate(ch->gameObject(), active);
}

void World::goLive(Component& c) {
  if (c.live_ || c.destroying_) return;
  c.live_ = true;
  c.OnEnable();
  // Switching off and on before the first Start queues the component twice; the started_ test in
  // updateBehaviours ignores the second entry.
  if (!c.started_) pendingStart_.emplace_back(&c);
}

// objectLeaving is false only when setEnabled turns the component off, so onDeactivated stays
// silent for a plain disable.
void World::goDead(Component& c, bool objectLeaving) {
  if (!c.live_) return;
  c.live_ = false;
  c.OnDisable();
  if (objectLeaving && onDeactivated) onDeactivated(c);
}

// Only a change of the effective state propagates. Under an inactive parent, before and after are
// both false, so just the flag is stored, and propagate reads it when the parent comes on.
void World::setActive(GameObject& go, bool on) {
  if (go.activeSelf_ == on) return;
  const bool before = go.activeInHierarchy();
  go.activeSelf_ = on;
  const bool after = go.activeInHierarchy();
  if (before != after) propagate(go, after);
}

void World::setEnabled(Component& c, bool on) {
  if (c.enabled_ == on) return;
  c.enabled_ = on;
  GameObject& go = c.gameObject();
  if (!go.constructed_ || !go.activeInHierarchy()) return;
  if (on) {
    // Reached when, for example, the Awake of an earlier component enables a later one that
    // propagate has not woken yet.
    if (!c.awoken_) {
      c.awoken_ = true;
      c.Awake();
    }
    goLive(c);
  } else {
    goDead(c, false);
  }
}

void World::updateBehaviours(float dt) {
  // Start runs before a component's first Update; Start may enable more components.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i].get();
    if (!c || c->started_ || !c->live_) continue;
    c->started_ = true;
    c->Start();
  }
  // Entries that are not live stay queued, so a component disabled before its Start still gets it
  // once it is live again.
  pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(),
                                     [](const Ref<Component>& r) { return !r || r->started_; }),
                      pendingStart_.end());
  const size_t count = objects_.size();  // objects made during this pass wait for the next frame
  for (size_t i = 0; i < count && i < objects_.size(); ++i) {
    GameObject& go = *objects_[i];
    for (size_t k = 0; k < go.components_.size(); ++k) {
      Component& c = *go.components_[k];
      if (c.live_ && c.started_) c.Update(dt);
    }
  }
}

// Stops at an object already marked, so OnDestroyRequested is not repeated for a subtree destroyed
// earlier in the frame.
void World::markDestroying(GameObject& go) {
  if (go.destroying_) return;
  go.destroying_ = true;
  for (auto& c : go.components_) c->OnDestroyRequested();
  for (Transform* ch : go.transform_.children_) markDestroying(ch->gameObject());
}

// Only the top is queued; deleteNow gathers the subtree as it stands at deletion.
void World::Destroy(GameObject* go) {
  if (!go || go->destroying_) return;
  markDestroying(*go);
  doomedObjects_.emplace_back(go);
}

void World::Destroy(Component* c) {
  if (!c || c->destroying_) return;
  c->destroying_ = true;
  c->OnDestroyRequested();
  doomedComponents_.emplace_back(c);
}

void World::DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  Transform& t = go->transform();
  if (t.parent_) t.SetParent(nullptr, true);  // only roots can be kept
  go->persistent_ = true;
}

void World::flushDestroyed() {
  // Teardown callbacks may call Destroy again. Each round moves the queues into locals, so new
  // requests land in the emptied members and get another round.
  while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
    auto comps = std::move(doomedComponents_);
    doomedComponents_.clear();
    for (auto& r : comps) {
      Component* c = r.get();
      if (!c) continue;
      GameObject& go = c->gameObject();
      goDead(*c, true);
      if (c->awoken_) c->OnDestroy();
      // Must precede the erase below, which frees the component that c points to.
      if (c->drawRole() != DrawRole::None) --go.drawParts_;
      auto& v = go.components_;
      v.erase(std::remove_if(v.begin(), v.end(), [c](const auto& p) { return p.get() == c; }), v.end());
    }
    auto objs = std::move(doomedObjects_);
    doomedObjects_.clear();
    std::vector<GameObject*> doomed;
    for (auto& r : objs)
      if (GameObject* g = r.get()) doomed.push_back(g);
    deleteNow(std::move(doomed));
  }
}

void World::deleteNow(std::vector<GameObject*> doomed) {
  // Whole subtrees leave: detach each top, then run OnDisable and OnDestroy depth first. Sets, and
  // one pass over each list the tops leave, keep the teardown of a big scene linear.
  std::vector<GameObject*> all;
  std::unordered_set<const GameObject*> leaving;
  std::unordered_set<const Transform*> tops;
  std::unordered_set<Transform*> parents;
  for (GameObject* g : doomed) {
    // For a parent listed before its child, the child is already in leaving and is no top. Listed
    // the other way round, both become tops and the child is still collected once.
    if (leaving.count(g)) continue;
    tops.insert(&g->transform_);
    if (g->transform_.parent_) parents.insert(g->transform_.parent_);
    std::vector<GameObject*> stack{g};
    while (!stack.empty()) {
      GameObject* x = stack.back();
      stack.pop_back();
      // A top met again under a later top's subtree leaves once, with the first.
      if (!leaving.insert(x).second) continue;
      all.push_back(x);
      for (Transform* ch : x->transform_.children_) stack.push_back(&ch->gameObject());
    }
  }
  const auto isTop = [&tops](const Transform* t) { return tops.count(t) > 0; };
  std::erase_if(roots_, isTop);
  for (Transform* p : parents) std::erase_if(p->children_, isTop);
  for (GameObject* g : all)
    if (isTop(&g->transform_)) g->transform_.parent_ = nullptr;
  // Every OnDisable in the batch runs before the first OnDestroy, while all the leaving objects
  // still exist. Setting destroying_ again covers objects attached under a doomed one after it was
  // marked.
  for (GameObject* g : all) {
    g->destroying_ = true;
    for (size_t i = 0; i < g->components_.size(); ++i) goDead(*g->components_[i], true);
  }
  for (GameObject* g : all)
    for (size_t i = 0; i < g->components_.size(); ++i)
      if (g->components_[i]->awoken_) g->components_[i]->OnDestroy();
  for (GameObject* g : all) g->transform_.children_.clear();
  objects_.erase(
      std::remove_if(objects_.begin(), objects_.end(), [&](const auto& p) { return leaving.count(p.get()) > 0; }),
      objects_.end());
}

// Only the persistent_ flag of a root counts, and its whole subtree stays with it. Earlier Destroy
// requests are finished first.
void World::clearScene() {
  flushDestroyed();
  std::vector<GameObject*> doomed;
  for (Transform* r : roots_)
    if (!r->gameObject().persistent_) doomed.push_back(&r->gameObject());
  for (GameObject* g : doomed) markDestroying(*g);
  deleteNow(std::move(doomed));
  pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(), [](auto& r) { return !r; }),
                      pendingStart_.end());
}

void World::clearAll() {
  for (auto& o : objects_) o->persistent_ = false;
  clearScene();
}

// With three roots, index 7 becomes 3 and appends, while -1 becomes 0. The caller must detach the
// transform first, as duplicates are not checked.
void World::attachRoot(Transform& t, int index) {
  index = std::clamp(index, 0, static_cast<int>(roots_.size()));
  roots_.insert(roots_.begin() + index, &t);
}

void World::detachRoot(Transform& t) {
  auto it = std::find(roots_.begin(), roots_.end(), &t);
  if (it != roots_.end()) roots_.erase(it);
}

void World::visitActive(const std::function<bool(GameObject&)>& visit) const {
  // Pushing in reverse makes the first root or child pop first. Skipping an inactive object drops
  // its subtree too, so testing activeSelf_ is enough.
  std::vector<Transform*> stack(roots_.rbegin(), roots_.rend());
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    GameObject& g = t->gameObject();
    if (!g.activeSelf_ || g.destroying_ || !g.constructed_) continue;
    if (!visit(g)) return;
    for (auto it = t->children_.rbegin(); it != t->children_.rend(); ++it) stack.push_back(*it);
  }
}

// The visitor must not create objects, because growing objects_ would invalidate this loop.
void World::visitAll(const std::function<void(GameObject&)>& visit) const {
  for (const auto& g : objects_)
    if (g->constructed_ && !g->destroying_) visit(*g);
}

GameObject* World::Find(std::string_view name) const {
  // A slash path names a child chain, as in "Menu/Steak".
  const auto slash = name.find('/');
  const std::string_view head = slash == std::string_view::npos ? name : name.substr(0, slash);
  GameObject* found = nullptr;
  visitActive([&](GameObject& g) {
    if (g.name() != head) return true;
    if (slash == std::string_view::npos) {
      found = &g;
      return false;
    }
    // Transform::Find also returns inactive children, hence the test below. If the rest of the
    // path fails here, the search goes on to the next object named like the head.
    Transform* t = g.transform().Find(name.substr(slash + 1));
    if (t && t->gameObject().activeInHierarchy()) {
      found = &t->gameObject();
      return false;
    }
    return true;
  });
  return found;
}

std::vector<GameObject*> World::FindAllWithName(std::string_view name) const {
  std::vector<GameObject*> out;
  visitActive([&](GameObject& g) {
    if (g.name() == name) out.push_back(&g);
    return true;
  });
  return out;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  visitActive([&](GameObject& g) {
    if (g.tag() == tag) found = &g;
    return found == nullptr;
  });
  return found;
}

}  // namespace eng
