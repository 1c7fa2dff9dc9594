/*
 * Turns a running time into a pose on the object. loadClips and addClip fill clips_, Play selects
 * one, Update moves time_ on, and applyPose writes the sampled values to the Transform, Graphic
 * and Image. current_ is an index into clips_ or -1, and applyPose may run only when it is not
 * negative. Nothing restores the earlier pose, so the last written values stay when a clip ends.
 */
#include "platform/fx/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/object/TypeRegistration.h"
#include "platform/ui/Image.h"

namespace eng {

ENG_TYPE(Animator, Component) {
  b.field("clipsJson", &Animator::clipsJson).checked(checkAnimationClips);
  b.field("defaultClip", &Animator::defaultClip);
  b.field("speed", &Animator::speed);
  b.op("Play", &Animator::Play);
  b.op("Stop", &Animator::Stop);
}

namespace {
// currentClip returns a reference, so the "no clip" answer needs a string that outlives the call.
const std::string kNoClip;
}  // namespace

void Animator::OnLoaded() {
  if (!clipsJson.empty()) loadClips(clipsJson);
}

bool Animator::loadClips(const std::string& json) {
  std::string error;
  auto clips = parseAnimationClips(json, resources(), error);
  if (!clips) {
    Log::error("Animator on " + name() + ": " + error);
    return false;
  }
  clips_ = std::move(*clips);
  // The old index would point into the new list. The pose on the object stays as it is.
  current_ = -1;
  playing_ = false;
  return true;
}

// Replacing in place keeps current_ valid, and a playing clip of that name goes on with the new
// data at the same time_. Appending may move the vector, so a pointer from findClip must not be
// kept across this call.
void Animator::addClip(AnimationClip clip) {
  auto same = [&clip](const AnimationClip& c) { return c.name == clip.name; };
  auto it = std::find_if(clips_.begin(), clips_.end(), same);
  if (it != clips_.end()) *it = std::move(clip);
  else clips_.push_back(std::move(clip));
}

const AnimationClip* Animator::findClip(const std::string& clipName) const {
  for (const AnimationClip& c : clips_)
    if (c.name == clipName) return &c;
  return nullptr;
}

const std::string& Animator::currentClip() const { return current_ < 0 ? kNoClip : clips_[current_].name; }

void Animator::Play(const std::string& clipName) {
  const AnimationClip* clip = findClip(clipName);
  // An unknown name leaves the clip now playing untouched.
  if (!clip) {
    Log::error("Animator on " + name() + " has no clip \"" + clipName + "\"");
    return;
  }
  const bool needsImage = !clip->sprites.empty();
  const bool needsGraphic = std::any_of(clip->tracks.begin(), clip->tracks.end(),
                                        [](const FloatTrack& t) { return t.property == AnimProperty::Alpha; });
  // This only reports: the clip still plays, and applyPose skips the missing target.
  if ((needsImage && !gameObject().GetComponent<Image>()) || (needsGraphic && !gameObject().GetComponent<Graphic>()))
    Log::error("Animator on " + name() + ": clip \"" + clipName + "\" animates an image the object does not have");
  current_ = static_cast<int>(clip - clips_.data());
  time_ = 0;
  playing_ = true;
  applyPose();
}

void Animator::OnEnable() {
  // current_ keeps its value while disabled, so enabling again resumes instead of restarting the
  // default clip.
  if (current_ < 0 && !defaultClip.empty()) Play(defaultClip);
}

void Animator::Finish() {
  if (current_ < 0) return;
  // Not wrapped, so a looping clip also shows its end here and not its start.
  time_ = clips_[current_].length;
  playing_ = false;
  applyPose();
}

void Animator::Update(float dt) {
  if (!playing_ || current_ < 0) return;
  const AnimationClip& clip = clips_[current_];
  time_ += dt * std::max(speed, 0.f);
  // The length test keeps fmod from dividing by zero; a loop of length 0 ends in the branch below.
  // With length 0.6, a time of 0.65 wraps to 0.05.
  if (clip.loop && clip.length > 0) {
    time_ = std::fmod(time_, clip.length);
  } else if (time_ >= clip.length) {
    time_ = clip.length;
    playing_ = false;
  }
  applyPose();
}

void Animator::applyPose() {
  const AnimationClip& clip = clips_[current_];
  Transform& t = transform();
  for (const FloatTrack& track : clip.tracks) {
    const float v = track.sample(time_);
    // Read afresh for each track, so that ScaleX and ScaleY add up: from (1, 1, 1), ScaleX 2 gives
    // (2, 1, 1), then ScaleY 3 gives (2, 3, 1).
    Vec3 scale = t.localScale();
    switch (track.property) {
      case AnimProperty::LocalX:
      case AnimProperty::LocalY: {
        const bool x = track.property == AnimProperty::LocalX;
        if (t.isRect()) {
          Vec2 p = t.anchoredPosition();
          (x ? p.x : p.y) = v;
          t.setAnchoredPosition(p);
        } else {
          Vec3 p = t.localPosition();
          (x ? p.x : p.y) = v;
          t.setLocalPosition(p);
        }
        break;
      }
      case AnimProperty::ScaleX:
        t.setLocalScale({v, scale.y, scale.z});
        break;
      case AnimProperty::ScaleY:
        t.setLocalScale({scale.x, v, scale.z});
        break;
      case AnimProperty::Scale:
        t.setLocalScale({v, v, scale.z});
        break;
      case AnimProperty::Rotation:
        t.setLocalRotation(v);
        break;
      case AnimProperty::Alpha:
        if (auto* g = gameObject().GetComponent<Graphic>()) g->setAlpha(v);
        break;
    }
  }
  if (clip.sprites.empty()) return;
  // Before the first key spriteAt gives null, and the image keeps the sprite it had.
  if (auto* image = gameObject().GetComponent<Image>())
    if (SpritePtr s = clip.spriteAt(time_)) image->sprite = std::move(s);
}

}  // namespace eng
