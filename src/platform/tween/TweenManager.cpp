/*
 * Creates tweens, sequences and delayed calls, steps them once a frame and stops them by object,
 * id or handle. The tween factories meet in make, which binds the tween, has enlist stamp it with
 * handle, birth frame and credit, and appends it to playing_. From there update advances entries
 * by index, while kills only finish or mark them; sweep frees the dead ones once busy_ is back at
 * 0. That wait keeps indices and pointers good when a callback creates or kills during a walk over
 * the list. Tweens inside a sequence are owned by its steps and reached through it.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/object/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"

namespace eng {

TweenManager::TweenManager(const Time& time) : time_(time) {}
TweenManager::~TweenManager() = default;

// Birth frame and credit decide the first step in update: made by a behaviour in frame 7, a
// playable has no credit and first moves in frame 8; made in a callback with 0.004 s of the frame
// left, it takes those 0.004 s still in frame 7.
void TweenManager::enlist(Playable& p) {
  p.handle_ = {nextHandle_++};
  p.born_ = time_.frameCount();
  p.credit_ = credit_;
}

Tween& TweenManager::make(Tween::Kind kind, Object* target, float seconds) {
  // Plain new, as the constructor is private and std::make_unique could not call it.
  std::unique_ptr<Tween> t(new Tween(*this, kind, seconds));
  t->bind(target);
  enlist(*t);
  // The tween lives on the heap, so this reference outlasts both the move and later growth of
  // playing_.
  Tween& ref = *t;
  playing_.push_back(std::move(t));
  return ref;
}

Tween& TweenManager::makeMove(Tween::Kind kind, Transform& t, Vec3 to, float seconds) {
  // Bound to the game object because a kill by Transform also looks for the game object.
  Tween& tw = make(kind, &t.gameObject(), seconds);
  tw.transform_ = &t;
  tw.to_ = to;
  return tw;
}

Tween& TweenManager::Move(Transform& t, Vec3 to, float seconds) { return makeMove(Tween::Kind::Move, t, to, seconds); }
Tween& TweenManager::MoveX(Transform& t, float x, float seconds) {
  return makeMove(Tween::Kind::MoveX, t, {x, 0, 0}, seconds);
}
// Single-coordinate kinds carry their target in x, the Y kinds included: MoveY(t, 5, 1) passes {5,
// 0, 0}.
Tween& TweenManager::MoveY(Transform& t, float y, float seconds) {
  return makeMove(Tween::Kind::MoveY, t, {y, 0, 0}, seconds);
}
Tween& TweenManager::LocalMove(Transform& t, Vec3 to, float seconds) {
  return makeMove(Tween::Kind::LocalMove, t, to, seconds);
}
Tween& TweenManager::LocalMoveX(Transform& t, float x, float seconds) {
  return makeMove(Tween::Kind::LocalMoveX, t, {x, 0, 0}, seconds);
}
Tween& TweenManager::LocalMoveY(Transform& t, float y, float seconds) {
  return makeMove(Tween::Kind::LocalMoveY, t, {y, 0, 0}, seconds);
}
Tween& TweenManager::AnchorMove(Transform& t, Vec2 to, float seconds) {
  return makeMove(Tween::Kind::AnchorMove, t, {to.x, to.y, 0}, seconds);
}
Tween& TweenManager::Scale(Transform& t, Vec3 to, float seconds) {
  return makeMove(Tween::Kind::Scale, t, to, seconds);
}
Tween& TweenManager::ScaleY(Transform& t, float y, float seconds) {
  return makeMove(Tween::Kind::ScaleY, t, {y, 0, 0}, seconds);
}
Tween& TweenManager::RotateZ(Transform& t, float degrees, float seconds) {
  return makeMove(Tween::Kind::RotateZ, t, {degrees, 0, 0}, seconds);
}

Tween& TweenManager::Alpha(Graphic& g, float to, float seconds) {
  Tween& t = make(Tween::Kind::Alpha, &g, seconds);
  t.graphic_ = &g;
  t.to_ = {to, 0, 0};
  return t;
}

Tween& TweenManager::Value(float from, float to, float seconds, std::function<void(float)> onValue, Object* owner) {
  Tween& t = make(Tween::Kind::Value, owner, seconds);
  // A bare float has no object to read a current value from, so the start is given here.
  t.From(from);
  t.to_ = {to, 0, 0};
  t.onValue_ = std::move(onValue);
  return t;
}

Tween& TweenManager::PlayFrames(Image& image, std::vector<SpritePtr> frames, float framesPerSecond) {
  // Written as a negation so that NaN is refused along with 0 and negative rates.
  if (!(framesPerSecond > 0)) {
    Log::error("PlayFrames on " + image.name() + ": the frame rate must be above 0; 4 used");
    framesPerSecond = 4;
  }
  // One leg lasts frame count over rate: 6 frames at 4 a second take 1.5 s. The count must be
  // taken before the vector is moved away below.
  Tween& t = make(Tween::Kind::Frames, &image, static_cast<float>(frames.size()) / framesPerSecond);
  t.graphic_ = &image;
  t.frames_ = std::move(frames);
  return t;
}

Tween& TweenManager::DelayedCall(float seconds, std::function<void()> fn, Object* target) {
  Tween& t = make(Tween::Kind::Call, target, seconds);
  t.onComplete_ = std::move(fn);
  return t;
}

Sequence& TweenManager::CreateSequence(Object* target) {
  std::unique_ptr<Sequence> s(new Sequence(*this));
  s->bind(target);
  enlist(*s);
  Sequence& ref = *s;
  playing_.push_back(std::move(s));
  return ref;
}

Tween* TweenManager::MoveByHash(GameObject& go, const Hash& hash) {
  const std::optional<HashMove> m = HashMove::read(hash);
  if (!m) return nullptr;
  using K = Tween::Kind;
  const K kind = m->local ? (m->alongX ? K::LocalMoveX : K::LocalMoveY) : (m->alongX ? K::MoveX : K::MoveY);
  Tween& t = makeMove(kind, go.transform(), {m->to, 0, 0}, m->seconds);
  t.SetEase(m->ease).SetDelay(m->delay);
  if (!m->onComplete.empty()) {
    // Without a target of its own, the message goes to the moved object.
    Ref<GameObject> receiver = m->onCompleteTarget ? m->onCompleteTarget : &go;
    // An object handed as the argument may be gone by then: the message is dropped rather than
    // passing a dangling pointer.
    Ref<Object> argObject;
    if (auto* o = std::get_if<GameObject*>(&m->onCompleteParams)) argObject = *o;
    if (auto* c = std::get_if<Component*>(&m->onCompleteParams)) argObject = *c;
    // Remembered now, since an empty argObject could later mean either that no object was passed
    // or that it is gone; only the second case drops the message.
    const bool argIsObject = argObject.get() != nullptr;
    t.OnComplete([receiver, argObject, argIsObject, op = m->onComplete, arg = m->onCompleteParams] {
      if (GameObject* r = receiver.get(); r && (!argIsObject || argObject)) r->SendMessage(op, arg);
    });
  }
  return &t;
}

std::unique_ptr<Tween> TweenManager::adopt(Tween& tween) {
  for (size_t i = playing_.size(); i-- > 0;) {
    if (playing_[i].get() != &tween) continue;
    // A tween partway through its delay has not started yet, hence the look at elapsed_ as well.
    if (tween.started_ || tween.elapsed_ > 0 || !tween.isActive()) {
      Log::error("Sequence: a tween that has already run cannot be added");
      return nullptr;
    }
    // The slot stays empty until the next sweep, so a running update's indices stay valid.
    return std::unique_ptr<Tween>(static_cast<Tween*>(playing_[i].release()));
  }
  Log::error("Sequence: the tween is not a free tween of this manager (already in a sequence?)");
  return nullptr;
}

// The first true from f ends the walk and becomes the result. The steps of a finished or killed
// sequence are passed over along with it.
template <class F>
bool TweenManager::visit(F&& f) const {
  for (const auto& up : playing_) {
    const Playable* p = up.get();
    if (!p || !p->isActive()) continue;
    if (f(*p)) return true;
    if (auto* s = dynamic_cast<const Sequence*>(p))
      for (const Sequence::Step& st : s->steps_)
        if (st.tween && st.tween->isActive() && f(*st.tween)) return true;
  }
  return false;
}

// A matching sequence is stopped as a whole, without testing its steps; in one that does not
// match, only the matching tweens are stopped. Stopped entries keep their slot until a sweep.
template <class Match>
void TweenManager::stopWhere(Match&& match, bool complete) {
  auto stop = [complete](Playable& p) {
    if (complete) p.finish();
    else p.killed_ = true;
  };
  // A counter rather than a flag: a kill made by a callback inside update must not allow removal
  // again when it returns.
  ++busy_;
  // Indices, not iterators: completion callbacks may add tweens, and what they add is not stopped.
  const size_t count = playing_.size();
  for (size_t i = 0; i < count; ++i) {
    Playable* p = playing_[i].get();
    if (!p || !p->isActive()) continue;
    if (match(*p)) {
      stop(*p);
      continue;
    }
    if (auto* s = dynamic_cast<Sequence*>(p))
      for (size_t j = 0; j < s->steps_.size(); ++j) {
        Tween* t = s->steps_[j].tween.get();
        if (t && t->isActive() && match(*t)) stop(*t);
      }
  }
  --busy_;
}

void TweenManager::Kill(const Object* target, bool complete) {
  if (!target) return;
  stopWhere([target](const Playable& p) { return p.boundTo(target); }, complete);
}

void TweenManager::Kill(const Transform& t, bool complete) { Kill(&t.gameObject(), complete); }

void TweenManager::Kill(std::string_view id, bool complete) {
  stopWhere([id](const Playable& p) { return p.id() == id; }, complete);
}

void TweenManager::Kill(TweenHandle handle, bool complete) {
  if (!handle) return;
  stopWhere([handle](const Playable& p) { return p.handle() == handle; }, complete);
}

void TweenManager::KillAll(bool complete) {
  stopWhere([](const Playable&) { return true; }, complete);
}

bool TweenManager::IsTweening(const Object* target) const {
  return target && visit([target](const Playable& p) { return p.boundTo(target); });
}

bool TweenManager::IsTweening(const Transform& t) const { return IsTweening(&t.gameObject()); }

bool TweenManager::IsTweening(std::string_view id) const {
  return visit([id](const Playable& p) { return p.id() == id; });
}

bool TweenManager::IsTweening(TweenHandle handle) const {
  return handle && visit([handle](const Playable& p) { return p.handle() == handle; });
}

size_t TweenManager::activeCount() const {
  return static_cast<size_t>(
      std::count_if(playing_.begin(), playing_.end(), [](const auto& p) { return p && p->isActive(); }));
}

void TweenManager::update(float dt) {
  if (busy_) return;
  // With dt at 0 nothing advances, yet the sweep below still frees what was killed.
  if (dt > 0) {
    ++busy_;
    const std::int64_t frame = time_.frameCount();
    const size_t before = playing_.size();
    // Entries added meanwhile were made by callbacks: they run at once on the part of the frame
    // left after their callback's moment (with a cap, so that endless chains of instant tweens
    // wait for the next frame instead of holding this one).
    constexpr size_t kMaxCatchUp = 4096;
    // The size is read anew on each pass to reach what callbacks append. With 10 entries at the
    // start, the last index that can be visited is 4105.
    for (size_t i = 0; i < playing_.size() && i < before + kMaxCatchUp; ++i) {
      // Stays valid when advance makes playing_ grow: the owning pointers move, the playable does
      // not.
      Playable* p = playing_[i].get();
      if (!p || !p->isActive()) continue;
      // Made in this frame before the update (by a behaviour): first moves next frame.
      const bool bornNow = p->born_ == frame;
      if (bornNow && p->credit_ <= 0) continue;
      // An entry that the cap left waiting still has its credit next frame: dt 0.016 plus 0.004
      // gives a step of 0.020. Zeroing it afterwards makes it count once.
      const double step = (bornNow ? 0.0 : dt) + p->credit_;
      p->credit_ = 0;
      p->advance(step);
    }
    --busy_;
  }
  sweep();
}

void TweenManager::sweep() {
  // Erasing now would shift entries under a loop that is still running.
  if (busy_) return;
  std::erase_if(playing_, [](const std::unique_ptr<Playable>& p) { return !p || !p->isActive(); });
}

void TweenManager::clear() {
  // A callback of one of these entries may be running, so they are marked dead instead of
  // destroyed, and the sweep of an update frees them.
  if (busy_) {
    for (auto& p : playing_)
      if (p) p->killed_ = true;
    return;
  }
  playing_.clear();
}

}  // namespace eng
