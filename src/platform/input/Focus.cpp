#include "platform/input/Focus.h"

#include <algorithm>
#include <cmath>

#include "platform/core/TraceEvents.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Highlight.h"
#include "platform/services/Prefs.h"

namespace eng {

namespace {
constexpr int kDefaultScanTenths = 15;
constexpr int kMinScanTenths = 5, kMaxScanTenths = 100;  // a stored step outside this is taken to the nearest end
constexpr float kRowShare = 0.1f;                        // share of the frame's height one reading row spans

// The object's box on the screen: pixels, y down, bounding its rectangle as placed now.
Rect boxOf(const GameObject& go, const View& view) {
  const Transform& t = go.transform();
  const Rect r = t.localRect();
  const Affine toPixels = view.worldToPixels() * t.localToWorld();
  Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  for (const float x : {r.x, r.x + r.w})
    for (const float y : {r.y, r.y + r.h}) {
      const Vec2 p = toPixels.apply(Vec2{x, y});
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The middle of the object's box, in the input's pixels (y up).
Vec2 middleOf(const GameObject& go, const View& view) {
  const Rect b = boxOf(go, view);
  return {b.x + b.w / 2, view.height - (b.y + b.h / 2)};
}

bool within(const GameObject* inner, const GameObject& outer) {
  for (const Transform* t = inner ? &inner->transform() : nullptr; t; t = t->parent())
    if (&t->gameObject() == &outer) return true;
  return false;
}

int rankOf(const GameObject& go) {
  int best = -1;
  for (const auto& c : go.components())
    if (c->isActiveAndEnabled())
      if (const int r = c->focusRank(); r >= 0 && (best < 0 || r < best)) best = r;
  return best;
}
}  // namespace

Focus::Focus() : highlight_(std::make_unique<Highlight>()) {}
Focus::~Focus() = default;

void Focus::offer(GameObject& owner, std::vector<Ref<GameObject>> choices) {
  offerOwner_ = &owner;
  offered_ = std::move(choices);
}

void Focus::withdraw(const GameObject& owner) {
  if (offerOwner_.get() != &owner) return;
  offerOwner_ = nullptr;
  offered_.clear();
}

std::vector<Focus::Candidate> Focus::candidates(const EventSystem& events, World& world) const {
  std::vector<Candidate> list;
  const View view = View::current(world);
  if (GameObject* owner = offerOwner_.get(); owner && owner->activeInHierarchy())
    for (const Ref<GameObject>& r : offered_)
      if (GameObject* go = r.get(); go && go->activeInHierarchy()) list.push_back({go, focusRank::kOffered});
  world.visitActive([&](GameObject& go) {
    const int rank = rankOf(go);
    // Only what a finger could press there now: nothing under a dialog, nothing off the screen.
    if (rank >= 0 && within(events.raycast(middleOf(go, view), world), go)) list.push_back({&go, rank});
    return true;
  });
  const float row = std::max(1.f, kRowShare * view.frame.h);
  std::stable_sort(list.begin(), list.end(), [&](const Candidate& a, const Candidate& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    const Rect ba = boxOf(*a.object, view), bb = boxOf(*b.object, view);
    const float ra = std::floor((ba.y + ba.h / 2) / row), rb = std::floor((bb.y + bb.h / 2) / row);
    if (ra != rb) return ra < rb;
    return ba.x + ba.w / 2 < bb.x + bb.w / 2;
  });
  return list;
}

void Focus::moveTo(const Candidate& c, Trace& trace) {
  scanClock_ = 0;
  if (current_.get() == c.object) return;
  current_ = c.object;
  if (shown_) traceFocus(trace, c.object->name());
}

void Focus::step(const std::vector<Candidate>& list, int by, Trace& trace) {
  if (list.empty()) return;
  const auto at = std::find_if(list.begin(), list.end(), [&](const Candidate& c) { return c.object == current(); });
  const int n = static_cast<int>(list.size());
  const int i = at == list.end() ? 0 : ((static_cast<int>(at - list.begin()) + by) % n + n) % n;
  moveTo(list[static_cast<size_t>(i)], trace);
}

void Focus::update(Input& input, const EventSystem& events, World& world, Prefs& prefs, Trace& trace,
                   float unscaledDt) {
  const bool scanning = prefs.GetInt("SwitchScan") == 1;
  const std::vector<NavKeyInput> keys = input.takeNavKeys();
  if (!scanning && keys.empty() && !shown_) {
    current_ = nullptr;  // nothing to keep up while no key is in use
    soonestRank_ = kNoRank;
    return;
  }
  if (!scanning && input.pressQueued()) shown_ = false;  // a finger took over
  // Counted before anything moves it this frame, so a step lasts its whole time.
  if (scanning && !choosing_) scanClock_ += unscaledDt;
  if (scanning) shown_ = true;
  const std::vector<Candidate> list = candidates(events, world);
  const auto here = std::find_if(list.begin(), list.end(), [&](const Candidate& c) { return c.object == current(); });
  // Something sooner than anything before (the next item in turn, a held item's targets) takes it.
  if (list.empty()) current_ = nullptr;
  else if (here == list.end() || list.front().rank < soonestRank_) moveTo(list.front(), trace);
  soonestRank_ = list.empty() ? kNoRank : list.front().rank;

  const View view = View::current(world);
  for (const NavKeyInput& k : keys) {
    if (k.key == NavKey::Choose && !k.down) {
      if (choosing_) input.pushPointer(PointerPhase::Up, 0, chosenAt_, true);
      choosing_ = false;
      continue;
    }
    if (!shown_) {
      // The first key shows where the highlight is; the next one acts.
      shown_ = true;
      if (GameObject* go = current()) traceFocus(trace, go->name());
      continue;
    }
    if (choosing_) continue;  // the switch is held: nothing moves under it
    if (k.key == NavKey::Next) step(list, 1, trace);
    else if (k.key == NavKey::Previous) step(list, -1, trace);
    else if (GameObject* go = current()) {
      chosenAt_ = middleOf(*go, view);
      input.pushPointer(PointerPhase::Down, 0, chosenAt_, true);
      choosing_ = true;
      scanClock_ = 0;
    }
  }

  if (!scanning || choosing_) return;
  const int tenths = std::clamp(prefs.GetInt("ScanTenths", kDefaultScanTenths), kMinScanTenths, kMaxScanTenths);
  if (scanClock_ + 1e-4f >= tenths / 10.f) step(list, 1, trace);
}

void Focus::draw(DrawList& list, const View& view) const {
  GameObject* go = current();
  if (!shown_ || !go || !go->activeInHierarchy()) return;
  highlight_->draw(list, boxOf(*go, view), view.frame.h / 720.f);
}

}  // namespace eng
