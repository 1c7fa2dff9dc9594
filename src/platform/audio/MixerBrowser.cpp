#include "platform/audio/Mixer.h"

namespace eng {

// In the browser the mixer is linked in: there is nothing to open and no thread to open it on.
void Mixer::startLoading() {}

const Mixer* Mixer::get() {
  static const Mixer m{&Mix_Init,        &Mix_Quit,        &Mix_OpenAudio, &Mix_CloseAudio,       &Mix_AllocateChannels,
                       &Mix_QuerySpec,   &Mix_LoadWAV_RW,  &Mix_FreeChunk, &Mix_PlayChannelTimed, &Mix_HaltChannel,
                       &Mix_Playing,     &Mix_Pause,       &Mix_Resume,    &Mix_Volume,           &Mix_LoadMUS_RW,
                       &Mix_FreeMusic,   &Mix_PlayMusic,   &Mix_HaltMusic, &Mix_PauseMusic,       &Mix_ResumeMusic,
                       &Mix_VolumeMusic, &Mix_PlayingMusic};
  return &m;
}

}  // namespace eng
