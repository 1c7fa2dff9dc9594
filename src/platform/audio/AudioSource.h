#pragma once
#include "platform/audio/AudioSystem.h"
#include "platform/object/Component.h"
#include "platform/object/Value.h"

namespace eng {

// Plays its clip (optionally looping) and any number of overlapping one-shots, each on its own
// mixer channel. Volume, mute, pause, resume and stop act on all of them; a source is paused or not
// as a whole. Only an active and enabled source plays; disabling or destroying it stops everything.
// Each clip start writes a `sound` trace event; a source on an object tagged "Music" writes
// `music` events (play, stop, pause, resume) for its main clip instead.
class AudioSource : public Component {
  ENG_COMPONENT(AudioSource)
 public:
  ClipPtr clip;
  bool loop = false;
  float volume = 1;          // 0..1; changes reach the playing channels within a frame
  bool playOnAwake = false;  // plays the clip the first time the source is enabled
  bool mute = false;

  // Restarts the main clip from its beginning (and unpauses the source).
  void Play();
  // Stops the main clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  // Plays a clip over whatever is playing, at volume * volumeScale.
  void PlayOneShot(const ClipPtr& oneShot, float volumeScale = 1);

  // The main clip: true from Play until it ends or stops (always, while looping); false while paused.
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  // Seconds into the main clip.
  float time() const;
  // Channels in use now: the main clip and the one-shots.
  int voiceCount() const;

  void OnEnable() override;
  void Update(float dt) override;
  void OnDisable() override;

 private:
  bool isMusic() const;
  // Brings every channel of this source to the current volume and mute.
  void syncVolume();
  bool canPlay(const char* what) const;

  VoiceId main_ = kNoVoice;
  bool paused_ = false;
  bool awakePlayed_ = false;
  float appliedVolume_ = 1;
};

}  // namespace eng
