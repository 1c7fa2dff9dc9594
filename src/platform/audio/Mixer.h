#pragma once
#include <SDL_mixer.h>  // declarations only: the library is opened at run time

namespace eng {

// The sound mixer's functions, from its library opened at run time. The library brings some
// seventy others with it (codecs, sound servers), so it loads on a worker thread from the engine's
// start, alongside the window, and only its first user waits for what is left.
struct Mixer {
  decltype(&Mix_Init) Init;
  decltype(&Mix_Quit) Quit;
  decltype(&Mix_OpenAudio) OpenAudio;
  decltype(&Mix_CloseAudio) CloseAudio;
  decltype(&Mix_AllocateChannels) AllocateChannels;
  decltype(&Mix_QuerySpec) QuerySpec;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
  decltype(&Mix_FreeChunk) FreeChunk;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
  decltype(&Mix_HaltChannel) HaltChannel;
  decltype(&Mix_Playing) Playing;
  decltype(&Mix_Pause) Pause;
  decltype(&Mix_Resume) Resume;
  decltype(&Mix_Volume) Volume;
  // The one music stream, decoded as it plays.
  decltype(&Mix_LoadMUS_RW) LoadMUS_RW;
  decltype(&Mix_FreeMusic) FreeMusic;
  decltype(&Mix_PlayMusic) PlayMusic;
  decltype(&Mix_HaltMusic) HaltMusic;
  decltype(&Mix_PauseMusic) PauseMusic;
  decltype(&Mix_ResumeMusic) ResumeMusic;
  decltype(&Mix_VolumeMusic) VolumeMusic;
  decltype(&Mix_PlayingMusic) PlayingMusic;

  // Starts loading the library in the background; later calls do nothing.
  static void startLoading();
  // The functions, waiting for the load if it is still going; null when the library or one of its
  // functions is missing (the game then plays silently).
  static const Mixer* get();
  // Puts other functions in the library's place for every later get() (a test's recording
  // stand-in); null puts the library back.
  static void substitute(const Mixer* functions);
};

}  // namespace eng
