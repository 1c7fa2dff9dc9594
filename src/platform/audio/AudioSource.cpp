/*
 * Ties a component to the voices of the AudioSystem, using the source's own address as the owner
 * key. The id of the main clip is kept in main_, while one-shots are reached afterwards through
 * the owner key alone. Volume and mute are folded into appliedVolume_, which new voices start with
 * and which Update keeps current. Disabling the source stops its voices.
 */
#include "platform/audio/AudioSource.h"

#include "platform/Engine.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/object/TypeRegistration.h"

namespace eng {

ENG_TYPE(AudioSource, Component) {
  b.field("clip", &AudioSource::clip);
  b.field("loop", &AudioSource::loop);
  b.field("volume", &AudioSource::volume);
  b.field("playOnAwake", &AudioSource::playOnAwake);
  b.field("mute", &AudioSource::mute);
  b.op("Play", &AudioSource::Play);
  b.op("Stop", &AudioSource::Stop);
  b.op("Pause", &AudioSource::Pause);
  b.op("UnPause", &AudioSource::UnPause);
}

bool AudioSource::isMusic() const { return gameObject().CompareTag("Music"); }

bool AudioSource::canPlay(const char* what) const {
  if (isActiveAndEnabled()) return true;
  Log::warn(std::string(what) + " on the inactive sound source " + name());
  return false;
}

void AudioSource::Play() {
  if (!canPlay("Play")) return;
  if (!clip) {
    Log::warn("the sound source " + name() + " has no clip to play");
    return;
  }
  AudioSystem& a = audio();
  // Ends the previous main clip but leaves one-shots running; an id whose sound has ended is
  // ignored.
  a.stop(main_);
  // The pause belongs to the whole source, so paused one-shots go on as well.
  if (paused_) {
    paused_ = false;
    a.setOwnerPaused(this, false);
  }
  // Must come before play(), which starts the voice at appliedVolume_.
  syncVolume();
  main_ = a.play(clip, {this, appliedVolume_, 1.f, loop, false, isMusic()});
  if (main_ == kNoVoice) return;
  if (isMusic()) a.traceMusic("play");
  else a.traceSound(clip);
}

void AudioSource::Stop() {
  AudioSystem& a = audio();
  // Asked before stopOwner(), after which the answer would be false.
  const bool wasPlaying = a.isPlaying(main_);
  a.stopOwner(this);
  main_ = kNoVoice;
  paused_ = false;
  if (wasPlaying && isMusic()) a.traceMusic("stop");
}

void AudioSource::Pause() {
  if (paused_) return;
  paused_ = true;
  AudioSystem& a = audio();
  a.setOwnerPaused(this, true);
  // The system counts a paused voice as playing, so this still holds after the pause above.
  if (isMusic() && a.isPlaying(main_)) a.traceMusic("pause");
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  AudioSystem& a = audio();
  a.setOwnerPaused(this, false);
  if (isMusic() && a.isPlaying(main_)) a.traceMusic("resume");
}

void AudioSource::PlayOneShot(const ClipPtr& oneShot, float volumeScale) {
  if (!canPlay("PlayOneShot")) return;
  if (!oneShot) {
    Log::warn("PlayOneShot without a clip on " + name());
    return;
  }
  AudioSystem& a = audio();
  // The one-shot starts at the source's current volume, and paused if the source is: volume 0.8
  // and scale 0.5 give 0.4 before the group and master volumes.
  syncVolume();
  if (a.play(oneShot, {this, appliedVolume_, volumeScale, false, paused_, isMusic()}) != kNoVoice)
    a.traceSound(oneShot);
}

bool AudioSource::isPlaying() const { return !paused_ && audio().isPlaying(main_); }

float AudioSource::time() const { return audio().position(main_); }

int AudioSource::voiceCount() const { return audio().voiceCount(this); }

void AudioSource::OnEnable() {
  if (!playOnAwake || awakePlayed_) return;
  // Set even when there is no clip, so a clip assigned later does not start at the next enabling.
  awakePlayed_ = true;
  if (clip) Play();
}

void AudioSource::syncVolume() {
  const float v = mute ? 0.f : volume;
  // While muted the value stays 0, so a volume change reaches the voices only once mute is lifted.
  if (v == appliedVolume_) return;
  appliedVolume_ = v;
  audio().setOwnerVolume(this, v);
}

// Fields are plain members, so a volume or mute change is noticed each frame rather than on assignment.
void AudioSource::Update(float) { syncVolume(); }

// Destroying a live source runs OnDisable first, so this also covers OnDestroy.
void AudioSource::OnDisable() { Stop(); }

}  // namespace eng
