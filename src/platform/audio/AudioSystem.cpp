/*
 * Keeps a table of voices, one slot for each mixer channel, and runs them on the mixer or, without
 * one, on a clock of their own. play fills a free slot and returns an id, and later calls go
 * through find, which rejects ids of ended sounds. Changes to pause or volume are stored first and
 * then pushed to the channel by apply. update must run each frame, as it moves the clocks and
 * releases finished slots. The table has no lock.
 */
#include "platform/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundDriverNoise.h"
#include "platform/core/Log.h"
#include "platform/core/TraceEvents.h"

namespace eng {

namespace {
constexpr int kIdShift = 6;  // a VoiceId is the channel in the low bits, the channel's generation above
// Channel 5 in generation 2 gives the id 2 * 64 + 5 = 133; masking with 63 yields the 5 again and
// shifting by 6 the 2.
constexpr VoiceId kChannelMask = (1u << kIdShift) - 1;
static_assert((1 << kIdShift) >= AudioSystem::kChannels);
}  // namespace

AudioSystem::AudioSystem(bool headless, Trace& trace) : trace_(trace), gameClock_(headless) {
  // A driver already named in the hint, which SDL also reads from the environment, is left in
  // force.
  const bool silentDriver = headless && !SDL_GetHint(SDL_HINT_AUDIODRIVER);
  if (silentDriver) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  else quietSoundDriverMessages();
  const int initialised = SDL_InitSubSystem(SDL_INIT_AUDIO);
  if (silentDriver) SDL_SetHint(SDL_HINT_AUDIODRIVER, nullptr);  // a later windowed engine picks its own driver
  if (initialised != 0) {
    Log::warn(std::string("no sound device, playing silent: ") + SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  // Closing waits for the buffer in play; the silent driver has no listener, so a short one keeps
  // engine restarts (one per test) quick.
  const char* driver = SDL_GetCurrentAudioDriver();
  // At 44100 Hz, 256 frames last about 6 ms and 1024 about 23 ms.
  const int bufferFrames = driver && std::string_view(driver) == "dummy" ? 256 : 1024;
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, bufferFrames) != 0) {
    Log::warn(std::string("no sound device, playing silent: ") + Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // Slot numbers double as mixer channels, so the mixer needs as many as the table; it starts with
  // 8.
  Mix_AllocateChannels(kChannels);
  // Set last, so the destructor closes nothing that a failed start has already undone.
  open_ = true;
}

AudioSystem::~AudioSystem() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioSystem::Voice* AudioSystem::find(VoiceId id) {
  return const_cast<Voice*>(static_cast<const AudioSystem*>(this)->find(id));
}

const AudioSystem::Voice* AudioSystem::find(VoiceId id) const {
  if (id == kNoVoice) return nullptr;
  const Voice& v = voices_[id & kChannelMask];
  // A reused channel has a higher generation: id 133 stops matching once channel 5 reaches
  // generation 3, so an old id cannot touch the new sound.
  return v.active && v.generation == (id >> kIdShift) ? &v : nullptr;
}

void AudioSystem::update(double unscaledDt) {
  for (int ch = 0; ch < kChannels; ++ch) {
    Voice& v = voices_[ch];
    if (!v.active) continue;
    // Any of the three pauses stops the clock, so a paused voice cannot run out by time.
    if (!paused_ && !suspended_ && !v.paused) v.elapsed += unscaledDt;
    // The mixer thread only marks its channel done; the game side is freed here, on the main thread.
    const bool done = v.mixed && !gameClock_ ? Mix_Playing(ch) == 0 : !v.loop && v.elapsed >= v.clip->length();
    if (done) release(ch);
  }
}

void AudioSystem::setPaused(bool on) {
  if (paused_ == on) return;
  // Stored before the loop because apply reads it. The voices' own pause flags stay, so a source
  // paused by itself remains so afterwards.
  paused_ = on;
  for (int ch = 0; ch < kChannels; ++ch)
    if (voices_[ch].active) apply(ch);
}

void AudioSystem::setSuspended(bool on) {
  if (suspended_ == on) return;
  suspended_ = on;
  for (int ch = 0; ch < kChannels; ++ch)
    if (voices_[ch].active) apply(ch);
}

void AudioSystem::setMasterVolume(float volume) {
  master_ = std::clamp(volume, 0.f, 1.f);
  for (int ch = 0; ch < kChannels; ++ch)
    if (voices_[ch].active) apply(ch);
}

VoiceId AudioSystem::play(const ClipPtr& clip, const VoiceStart& how) {
  if (!clip) return kNoVoice;
  int ch = 0;
  while (ch < kChannels && voices_[ch].active) ++ch;
  if (ch == kChannels) {
    Log::warn("no free sound channel for " + clip->path());
    return kNoVoice;
  }
  // The slot is reused, so each field is set anew.
  Voice& v = voices_[ch];
  v.clip = clip;
  v.owner = how.owner;
  v.loop = how.loop;
  v.paused = how.paused;
  v.base = how.base;
  v.scale = how.scale;
  v.elapsed = 0;
  v.active = true;
  // Raised before the id is built, so the first id of channel 0 is 64 and not kNoVoice.
  ++v.generation;
  v.mixed = false;
  if (open_ && clip->chunk()) {
    // Silent until apply(): a voice that starts paused makes no sound even if the mixer runs first.
    Mix_Volume(ch, 0);
    // Names the channel rather than letting the mixer choose, to keep slot and channel the same.
    // Loop count -1 repeats for ever, 0 plays once. If the mixer refuses, the voice stays active
    // and runs silently on the clock.
    v.mixed = Mix_PlayChannel(ch, clip->chunk(), how.loop ? -1 : 0) == ch;
    if (v.mixed) apply(ch);
    else Log::warn("could not play " + clip->path() + ": " + Mix_GetError());
  }
  return (static_cast<VoiceId>(v.generation) << kIdShift) | static_cast<VoiceId>(ch);
}

void AudioSystem::release(int channel) {
  Voice& v = voices_[channel];
  // Halted before the clip is let go, since dropping the last reference frees the samples the
  // mixer is reading.
  if (v.mixed) Mix_HaltChannel(channel);
  v.active = false;
  v.mixed = false;
  v.owner = nullptr;
  v.clip.reset();
}

void AudioSystem::apply(int channel) {
  const Voice& v = voices_[channel];
  // A voice outside the mixer has no channel to set; update honours its pause through the clock.
  if (!v.mixed) return;
  const bool silent = paused_ || suspended_ || v.paused;
  // Base 0.5, scale 0.5 and master 1 give 0.25, which is 32 of the mixer's 128 steps.
  const float gain = silent ? 0.f : std::clamp(v.base * v.scale * master_, 0.f, 1.f);
  Mix_Volume(channel, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
  if (silent) Mix_Pause(channel);
  else Mix_Resume(channel);
}

void AudioSystem::stop(VoiceId id) {
  if (find(id)) release(static_cast<int>(id & kChannelMask));
}

bool AudioSystem::isPlaying(VoiceId id) const { return find(id) != nullptr; }

float AudioSystem::position(VoiceId id) const {
  const Voice* v = find(id);
  if (!v) return 0;
  const double length = v->clip->length();
  // A loop of 2 seconds that has run for 5 is at 1. A zero length would make fmod return NaN, and
  // a single play is held at its end.
  const double t = v->loop && length > 0 ? std::fmod(v->elapsed, length) : std::min(v->elapsed, length);
  return static_cast<float>(t);
}

void AudioSystem::stopOwner(const void* owner) {
  // Null marks voices without an owner; going on would stop all of those together.
  if (!owner) return;
  for (int ch = 0; ch < kChannels; ++ch)
    if (voices_[ch].active && voices_[ch].owner == owner) release(ch);
}

void AudioSystem::setOwnerPaused(const void* owner, bool paused) {
  if (!owner) return;
  for (int ch = 0; ch < kChannels; ++ch) {
    Voice& v = voices_[ch];
    if (!v.active || v.owner != owner || v.paused == paused) continue;
    v.paused = paused;
    apply(ch);
  }
}

void AudioSystem::setOwnerVolume(const void* owner, float base) {
  if (!owner) return;
  for (int ch = 0; ch < kChannels; ++ch) {
    Voice& v = voices_[ch];
    if (!v.active || v.owner != owner || v.base == base) continue;
    // The voice's own scale is kept, so a one-shot stays in proportion to its source.
    v.base = base;
    apply(ch);
  }
}

// Null is accepted here and counts the active voices without an owner.
int AudioSystem::voiceCount(const void* owner) const {
  return static_cast<int>(
      std::count_if(voices_.begin(), voices_.end(), [owner](const Voice& v) { return v.active && v.owner == owner; }));
}

int AudioSystem::voiceCount() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

void AudioSystem::traceSound(const ClipPtr& clip) {
  // The eng:: prefix is needed, as the member of the same name hides the free function.
  if (clip) eng::traceSound(trace_, clip->path());
}

void AudioSystem::traceMusic(const char* op) { eng::traceMusic(trace_, op); }

}  // namespace eng
