/*
 * Runs a fixed table of voices in which the index of a voice is also its mixer channel. play()
 * fills a free slot and returns an id, apply() pushes volume and pause to the mixer, and update()
 * or a stop frees the slot through release(). Each voice keeps its own clock, so without a device
 * it still advances and ends, just silently. Pause, suspension and the volumes are kept here and
 * combined anew in apply().
 */
#include "platform/audio/AudioSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <thread>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundDriverNoise.h"
#include "platform/core/Log.h"
#include "platform/core/TraceEvents.h"

namespace eng {

namespace {
// Channel 5 in generation 3 has the id 3 * 64 + 5 = 197; the mask takes the 5 out again and the
// shift the 3.
constexpr int kIdShift = 6;  // a VoiceId is the channel in the low bits, the channel's generation above
constexpr VoiceId kChannelMask = (1u << kIdShift) - 1;
// Six bits hold exactly the channels 0 to 63; with more channels the number would run into the
// generation.
static_assert((1 << kIdShift) >= AudioSystem::kChannels);
}  // namespace

AudioSystem::AudioSystem(bool headless, Trace& trace) : trace_(trace), gameClock_(headless) {
  mixer_ = Mixer::get();
  if (!mixer_) {
    Log::warn("no sound: the mixer library could not be opened");
    return;
  }
  // A driver forced through the hint wins over the silent one. The hint must be in place before
  // the subsystem starts, since the driver is picked there.
  const bool silentDriver = headless && !SDL_GetHint(SDL_HINT_AUDIODRIVER);
  if (silentDriver) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  else quietSoundDriverMessages();
  const int initialised = SDL_InitSubSystem(SDL_INIT_AUDIO);
  if (silentDriver) SDL_SetHint(SDL_HINT_AUDIODRIVER, nullptr);  // a later windowed engine picks its own driver
  if (initialised != 0) {
    Log::warn(std::string("no sound device, playing silent: ") + SDL_GetError());
    return;
  }
  mixer_->Init(MIX_INIT_OGG);
  // Closing waits out two buffers after the one in play; the silent driver has no listener, so a
  // short one keeps engine restarts (one per test) and the exit quick.
  const char* driver = SDL_GetCurrentAudioDriver();
  // At 44100 Hz, 128 frames last about 3 ms and 1024 about 23 ms, so three buffers take some 9 ms
  // rather than 70.
  const int bufferFrames = driver && std::string_view(driver) == "dummy" ? 128 : 1024;
  if (mixer_->OpenAudio(44100, AUDIO_S16SYS, 2, bufferFrames) != 0) {
    Log::warn(std::string("no sound device, playing silent: ") + SDL_GetError());
    // Undone here because the destructor returns early while open_ is false.
    mixer_->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  mixer_->AllocateChannels(kChannels);
  open_ = true;
}

// Defined here so that the header needs no <thread>; the destructor has to stay below it, as
// closing_ needs the complete type to be destroyed.
struct AudioSystem::Closing {
  std::thread thread;
};

// May run on the closing thread, so it touches nothing but the mixer and leaves the voices alone.
void AudioSystem::closeDevice() {
  mixer_->HaltMusic();
  mixer_->HaltChannel(-1);
  mixer_->CloseAudio();
}

void AudioSystem::beginClose() {
#ifndef __EMSCRIPTEN__  // a page without shared memory has no threads: there the destructor closes it
  // open_ stays true during the close, so that the destructor still joins the thread and shuts the
  // library down.
  if (!open_ || closing_) return;
  closing_ = std::make_unique<Closing>();
  closing_->thread = std::thread([this] { closeDevice(); });
#endif
}

AudioSystem::~AudioSystem() {
  if (!open_) return;
  if (closing_) closing_->thread.join();
  else closeDevice();
  // The library and the subsystem count are the main thread's, as their opening was.
  mixer_->Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioSystem::Voice* AudioSystem::find(VoiceId id) {
  return const_cast<Voice*>(static_cast<const AudioSystem*>(this)->find(id));
}

const AudioSystem::Voice* AudioSystem::find(VoiceId id) const {
  if (id == kNoVoice) return nullptr;
  const Voice& v = voices_[id & kChannelMask];
  // The generation tells a reused channel from the sound an id was given for: once channel 5 plays
  // its generation 4, id 197 finds nothing.
  return v.active && v.generation == (id >> kIdShift) ? &v : nullptr;
}

// A voice the mixer plays on a real device ends when the mixer says so; the others end by their
// own clock, unless they loop. In steps of 0.2 seconds a clip of 0.5 is freed at the third update,
// at 0.6.
void AudioSystem::update(double unscaledDt) {
  for (int ch = 0; ch < kChannels; ++ch) {
    Voice& v = voices_[ch];
    if (!v.active) continue;
    if (!paused_ && !suspended_ && !v.paused) v.elapsed += unscaledDt;
    // The mixer thread only marks its channel done; the game side is freed here, on the main thread.
    const bool done = v.mixed && !gameClock_ ? (v.streams ? mixer_->PlayingMusic() : mixer_->Playing(ch)) == 0
                                             : !v.loop && v.elapsed >= v.clip->length();
    if (done) release(ch);
  }
}

void AudioSystem::setPaused(bool on) {
  if (paused_ == on) return;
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

void AudioSystem::setGroupVolumes(float music, float sound) {
  music_ = std::clamp(music, 0.f, 1.f);
  sound_ = std::clamp(sound, 0.f, 1.f);
  for (int ch = 0; ch < kChannels; ++ch)
    if (voices_[ch].active) apply(ch);
}

VoiceId AudioSystem::play(const ClipPtr& clip, const VoiceStart& how) {
  if (!clip) return kNoVoice;
  // Done before the search for a channel, so that the replaced stream's slot can be used again.
  if (open_ && clip->streamed() && streamChannel_ >= 0 && voices_[streamChannel_].active) release(streamChannel_);
  int ch = 0;
  while (ch < kChannels && voices_[ch].active) ++ch;
  // A full table refuses the new sound rather than cutting off one that plays.
  if (ch == kChannels) {
    Log::warn("no free sound channel for " + clip->path());
    return kNoVoice;
  }
  Voice& v = voices_[ch];
  v.clip = clip;
  v.owner = how.owner;
  v.loop = how.loop;
  v.paused = how.paused;
  v.base = how.base;
  v.scale = how.scale;
  v.music = how.music;
  v.elapsed = 0;
  v.active = true;
  // Counted up before the id is built, so the first id of channel 0 is 64 and not kNoVoice.
  ++v.generation;
  // Stays false if the mixer refuses the clip: the voice then runs silently on its clock and the
  // caller still gets a valid id.
  v.mixed = v.streams = false;
  if (open_ && clip->streamed()) {
    v.mixed = stream(ch);
  } else if (open_ && clip->chunk()) {
    // Silent until apply(): a voice that starts paused makes no sound even if the mixer runs first.
    mixer_->Volume(ch, 0);
    // The channel is asked for by number to keep slot and channel the same. The count is of
    // repeats, so 0 plays once; the last -1 sets no time limit.
    v.mixed = mixer_->PlayChannelTimed(ch, clip->chunk(), how.loop ? -1 : 0, -1) == ch;
    if (v.mixed) apply(ch);
    else Log::warn("could not play " + clip->path() + ": " + SDL_GetError());
  }
  return (static_cast<VoiceId>(v.generation) << kIdShift) | static_cast<VoiceId>(ch);
}

bool AudioSystem::stream(int channel) {
  Voice& v = voices_[channel];
  Mix_Music* music = v.clip->music();
  mixer_->VolumeMusic(0);  // silent until apply(), as a channel is
  // Here the count is of plays, not repeats: 1 plays once, -1 without end.
  if (!music || mixer_->PlayMusic(music, v.loop ? -1 : 1) != 0) {
    Log::warn("could not play " + v.clip->path() + ": " + SDL_GetError());
    return false;
  }
  // Set before apply(), which skips a voice that is not mixed.
  v.mixed = v.streams = true;
  streamChannel_ = channel;
  apply(channel);
  return true;
}

void AudioSystem::release(int channel) {
  Voice& v = voices_[channel];
  // The mixer is halted before the clip is let go below, since that may be the last reference to
  // the samples. The generation is left as it is for the next play() to count on from.
  if (v.mixed && v.streams) mixer_->HaltMusic();
  else if (v.mixed) mixer_->HaltChannel(channel);
  if (v.streams) streamChannel_ = -1;
  v.active = false;
  v.mixed = false;
  v.streams = false;
  v.owner = nullptr;
  v.clip.reset();
}

void AudioSystem::apply(int channel) {
  const Voice& v = voices_[channel];
  if (!v.mixed) return;
  const bool silent = paused_ || suspended_ || v.paused;
  const float gain = silent ? 0.f : std::clamp(v.base * v.scale * (v.music ? music_ : sound_) * master_, 0.f, 1.f);
  // Base 0.5, scale 0.5, group 0.8 and master 1 give a gain of 0.2, and 0.2 * 128 = 25.6 rounds to
  // 26. The product is clamped because base and scale come in unchecked.
  const int volume = static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
  if (v.streams) {
    mixer_->VolumeMusic(volume);
    if (silent) mixer_->PauseMusic();
    else mixer_->ResumeMusic();
    return;
  }
  mixer_->Volume(channel, volume);
  // Volume 0 alone would let the clip run on unheard; pausing holds its place.
  if (silent) mixer_->Pause(channel);
  else mixer_->Resume(channel);
}

void AudioSystem::stop(VoiceId id) {
  // Without the check an old id would cut off the newer sound on its channel.
  if (find(id)) release(static_cast<int>(id & kChannelMask));
}

bool AudioSystem::isPlaying(VoiceId id) const { return find(id) != nullptr; }

float AudioSystem::position(VoiceId id) const {
  const Voice* v = find(id);
  if (!v) return 0;
  const double length = v->clip->length();
  // A loop of 3 seconds played for 7 is at 1. Without a loop the clock may pass the end by part of
  // a frame, hence the limit; a length of 0 must not reach fmod.
  const double t = v->loop && length > 0 ? std::fmod(v->elapsed, length) : std::min(v->elapsed, length);
  return static_cast<float>(t);
}

void AudioSystem::stopOwner(const void* owner) {
  // Null marks voices without an owner, which would otherwise be stopped together as if they were
  // one group.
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
    v.base = base;
    apply(ch);
  }
}

int AudioSystem::voiceCount(const void* owner) const {
  // The active test matters for a null owner, as freed slots have one too.
  return static_cast<int>(
      std::count_if(voices_.begin(), voices_.end(), [owner](const Voice& v) { return v.active && v.owner == owner; }));
}

int AudioSystem::voiceCount() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

void AudioSystem::traceSound(const ClipPtr& clip) {
  // The eng:: is needed because the member of the same name hides the free function.
  if (clip) eng::traceSound(trace_, clip->path());
}

void AudioSystem::traceMusic(const char* op) { eng::traceMusic(trace_, op); }

}  // namespace eng
