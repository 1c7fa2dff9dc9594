#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "platform/object/Value.h"

namespace eng {

class Trace;
struct Mixer;

// A playing sound, returned by AudioSystem::play; a stale id (the sound ended) does nothing.
using VoiceId = std::uint64_t;
constexpr VoiceId kNoVoice = 0;

// How a voice starts. Its volume is base * scale * its group's volume (music or sound) * the master
// volume, each 0..1.
struct VoiceStart {
  const void* owner = nullptr;  // key that groups voices (the AudioSource); null for none
  float base = 1;               // the owner's volume, changed for all its voices at once
  float scale = 1;              // this voice's own factor (a one-shot's volume scale)
  bool loop = false;
  bool paused = false;  // starts paused by its owner
  bool music = false;   // in the music group rather than the sound group
};

// The mixer: 64 channels, each owned by at most one voice, and the global pause. A streamed clip
// (music) plays on the mixer's one music stream, still counted as a voice; a second one replaces it.
// Headless runs open the silent "dummy" driver unless a driver is forced, so the mixing code path
// runs without a sound card. If no mixer can be opened, voices still start, pause and end on game
// time, silently. Headless runs also end voices on game time (unscaled), so that a run stepped
// faster than real time is reproducible; with a real device the mixer says when a voice ends.
class AudioSystem {
 public:
  static constexpr int kChannels = 64;

  AudioSystem(bool headless, Trace& trace);
  // Waits for a close begun by beginClose(), else closes the device itself.
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Whether a mixer is open (false: silent mode).
  bool isOpen() const { return open_; }
  // Stops every voice and starts closing the device on a thread of its own: the device waits out
  // its last buffers (two of them with SDL's driver), which the engine's other teardown need not
  // wait for. Nothing else may be called but the destructor, which waits for the close.
  void beginClose();
  // Frame work: advances the voices' clocks by the frame's unscaled seconds and frees finished voices.
  void update(double unscaledDt);

  // The global pause: every voice, music included; voices started meanwhile start paused.
  void setPaused(bool on);
  bool paused() const { return paused_; }
  // The app out of sight: every voice is silent and stands still, as under the global pause but
  // apart from it, so the game's own pause is as it was when the app comes back.
  void setSuspended(bool on);
  // Multiplies every voice's volume, 0..1.
  void setMasterVolume(float volume);
  // The music group's and the sound group's volumes, each 0..1 and multiplying the master volume.
  void setGroupVolumes(float music, float sound);
  float musicVolume() const { return music_; }
  float soundVolume() const { return sound_; }

  // Starts the clip on a free channel; kNoVoice for no clip or no free channel (logged).
  VoiceId play(const ClipPtr& clip, const VoiceStart& how);
  void stop(VoiceId id);
  // True from play until the clip ends (never for a loop) or it is stopped; paused voices count.
  bool isPlaying(VoiceId id) const;
  // Seconds into the clip (wrapped for a loop); 0 for a stale id.
  float position(VoiceId id) const;

  // Operations on every voice of one owner.
  void stopOwner(const void* owner);
  void setOwnerPaused(const void* owner, bool paused);
  void setOwnerVolume(const void* owner, float base);
  int voiceCount(const void* owner) const;
  int voiceCount() const;

  // Trace records of clip starts (design: `sound`) and of the music source (`music`, op).
  void traceSound(const ClipPtr& clip);
  void traceMusic(const char* op);

 private:
  struct Voice {
    ClipPtr clip;
    const void* owner = nullptr;
    std::uint32_t generation = 0;
    bool active = false, loop = false, paused = false, mixed = false;
    bool streams = false;  // mixed on the music stream rather than its channel
    bool music = false;    // in the music group
    float base = 1, scale = 1;
    double elapsed = 0;  // seconds played
  };
  Voice* find(VoiceId id);
  const Voice* find(VoiceId id) const;
  void release(int channel);
  // Pushes a voice's pause state and volume to its mixer channel.
  void apply(int channel);
  // Starts a streamed clip on the music stream for the voice on `channel`; false when it cannot.
  bool stream(int channel);

  struct Closing;
  void closeDevice();

  Trace& trace_;
  const Mixer* mixer_ = nullptr;      // set while open
  std::unique_ptr<Closing> closing_;  // the close under way since beginClose()
  bool open_ = false;
  bool gameClock_ = true;  // voices end by game time rather than when the mixer says so
  bool paused_ = false;
  bool suspended_ = false;
  float master_ = 1;
  float music_ = 1, sound_ = 1;
  int streamChannel_ = -1;  // the voice on the music stream; -1 for none
  std::array<Voice, kChannels> voices_;
};

}  // namespace eng
