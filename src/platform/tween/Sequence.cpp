/*
 * Builds a timeline of steps, then plays it frame by frame. Calls that add steps place them by the
 * timeline's end, the last tween or interval's start, or a given time, and are refused once
 * playing has begun. Each advance goes through playTo, then rewinds for another pass or concludes;
 * finish plays out the current pass and concludes, whatever loops remain. Steps and callbacks may
 * kill the sequence, so its state is checked again after they run.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/tween/TweenManager.h"

namespace eng {

namespace {
// Frame times are floats: a run of them misses a round sum by about this many seconds.
constexpr double kEps = 1e-5;
}  // namespace

bool Sequence::editable(const char* what) const {
  if (!running_ && !killed_ && !complete_) return true;
  Log::error(std::string("Sequence ") + what + " refused: the sequence has already started");
  return false;
}

bool Sequence::add(double at, Tween& tween) {
  std::unique_ptr<Tween> owned = manager_.adopt(tween);
  if (!owned) return false;
  // An infinite length would put the end of the pass out of reach, so loops are cut before the
  // step's end is worked out.
  if (std::isinf(owned->totalDuration())) {
    Log::error("Sequence: an endless tween plays once inside a sequence");
    owned->loops_ = 1;
  }
  Step s;
  s.start = at;
  s.end = at + owned->totalDuration();
  s.tween = std::move(owned);
  duration_ = std::max(duration_, s.end);
  lastStart_ = at;
  steps_.push_back(std::move(s));
  return true;
}

Sequence& Sequence::Append(Tween& tween) {
  if (editable("Append")) add(duration_, tween);
  return *this;
}

Sequence& Sequence::Join(Tween& tween) {
  if (editable("Join")) add(lastStart_, tween);
  return *this;
}

Sequence& Sequence::Insert(float at, Tween& tween) {
  if (editable("Insert")) add(std::max(0.f, at), tween);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (!editable("AppendInterval")) return *this;
  // A Join after this starts together with the pause, not after it.
  lastStart_ = duration_;
  duration_ += std::max(0.f, seconds);
  return *this;
}

// Leaves lastStart_ alone, so a later Join still lines up with the tween or interval before the
// callback.
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (!editable("AppendCallback")) return *this;
  Step s;
  s.start = s.end = duration_;
  s.call = std::move(fn);
  steps_.push_back(std::move(s));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
  if (!editable("InsertCallback")) return *this;
  Step s;
  s.start = s.end = std::max(0.f, at);
  s.call = std::move(fn);
  duration_ = std::max(duration_, s.start);
  steps_.push_back(std::move(s));
  return *this;
}

Sequence& Sequence::SetId(std::string id) {
  id_ = std::move(id);
  return *this;
}

Sequence& Sequence::SetLoops(int n) {
  loops_ = n < 0 ? -1 : std::max(n, 1);
  return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> fn) {
  onComplete_ = std::move(fn);
  return *this;
}

Sequence& Sequence::OnUpdate(std::function<void()> fn) {
  onUpdate_ = std::move(fn);
  return *this;
}

void Sequence::advance(double dt) {
  running_ = true;
  double t = pos_ + dt;
  for (;;) {
    const bool passEnds = t + kEps >= duration_;
    playTo(std::min(t, duration_), t);
    if (killed_ || complete_) return;
    if (!passEnds) break;
    // Time past the end carries into the next pass: 1.25 s on a 1 s timeline leaves 0.25. A pass
    // ended early by the tolerance would leave a negative rest, hence the floor of 0.
    t = std::max(0.0, t - duration_);
    ++pass_;
    // An empty timeline cannot loop: it would never give the frame's time back.
    if ((loops_ >= 0 && pass_ >= loops_) || duration_ <= kEps) {
      fire(onUpdate_, t);
      if (!killed_ && !complete_) conclude(t);
      return;
    }
    rewind();
  }
  fire(onUpdate_, 0);
}

void Sequence::finish() {
  if (killed_ || complete_) return;
  if (!targetAlive()) {
    killed_ = true;
    return;
  }
  running_ = true;
  playTo(duration_, duration_);
  if (!killed_ && !complete_) conclude(0);
}

// For example, from 0.2 with a frame end of 0.3, a tween ending at 0.25 and a callback there: next
// stops at 0.25, the tween is sought to its end, then the callback fires with 0.05 s of credit.
void Sequence::playTo(double s, double frameEnd) {
  for (;;) {
    // Stop at the next start or end of a step so that events run in time order.
    double next = s;
    for (const Step& st : steps_) {
      if (st.done) continue;
      const double edge = st.reached ? st.end : st.start;
      if (edge > pos_ && edge < next) next = edge;
    }
    for (Step& st : steps_) {
      if (!st.reached || st.done) continue;
      st.done = st.tween->seek(next - st.start, frameEnd - st.start);
      if (killed_ || complete_) return;
    }
    for (Step& st : steps_) {
      if (st.reached || st.start > next + kEps) continue;
      st.reached = true;
      if (st.tween) {
        st.done = st.tween->seek(next - st.start, frameEnd - st.start);
      } else {
        st.done = true;
        fire(st.call, frameEnd - st.start);
      }
      if (killed_ || complete_) return;
    }
    pos_ = next;
    if (next >= s) return;
  }
}

void Sequence::rewind() {
  pos_ = 0;
  for (Step& st : steps_) {
    st.reached = false;
    st.done = false;
    if (st.tween) {
      st.tween->rewind();
      st.done = st.tween->killed_;
    }
  }
}

void Sequence::conclude(double credit) {
  // Set before the callback fires, so that the sequence already counts as inactive inside it.
  complete_ = true;
  fire(onComplete_, credit);
}

}  // namespace eng
