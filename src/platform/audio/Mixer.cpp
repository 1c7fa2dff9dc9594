/*
 * Opens the sound library at run time and fills one table of function pointers from it.
 * startLoading() runs open() once on a worker thread and keeps the result in a shared future;
 * get() starts that load if nothing has yet, then blocks until the result is there. A substituted
 * table comes before the library and needs no load.
 */
#include "platform/audio/Mixer.h"

#include <dlfcn.h>

#include <atomic>
#include <future>
#include <mutex>

namespace eng {

namespace {
// The mixer's file name as each platform's packages install it.
#if defined(__ANDROID__)
constexpr const char* kLibrary = "libSDL2_mixer.so";
#elif defined(__APPLE__)
constexpr const char* kLibrary = "libSDL2_mixer-2.0.0.dylib";
#else
constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";
#endif

template <class F>
bool find(void* library, const char* name, F& out) {
  out = reinterpret_cast<F>(dlsym(library, name));
  return out != nullptr;
}

const Mixer* open() {
  // RTLD_NOW resolves the library's symbols here, so an unmet dependency fails the open instead of
  // a later call.
  void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!library) return nullptr;
  static Mixer m;  // the library stays loaded for the process
  const bool all =
      find(library, "Mix_Init", m.Init) && find(library, "Mix_Quit", m.Quit) &&
      find(library, "Mix_OpenAudio", m.OpenAudio) && find(library, "Mix_CloseAudio", m.CloseAudio) &&
      find(library, "Mix_AllocateChannels", m.AllocateChannels) && find(library, "Mix_QuerySpec", m.QuerySpec) &&
      find(library, "Mix_LoadWAV_RW", m.LoadWAV_RW) && find(library, "Mix_FreeChunk", m.FreeChunk) &&
      find(library, "Mix_PlayChannelTimed", m.PlayChannelTimed) && find(library, "Mix_HaltChannel", m.HaltChannel) &&
      find(library, "Mix_Playing", m.Playing) && find(library, "Mix_Pause", m.Pause) &&
      find(library, "Mix_Resume", m.Resume) && find(library, "Mix_Volume", m.Volume) &&
      find(library, "Mix_LoadMUS_RW", m.LoadMUS_RW) && find(library, "Mix_FreeMusic", m.FreeMusic) &&
      find(library, "Mix_PlayMusic", m.PlayMusic) && find(library, "Mix_HaltMusic", m.HaltMusic) &&
      find(library, "Mix_PauseMusic", m.PauseMusic) && find(library, "Mix_ResumeMusic", m.ResumeMusic) &&
      find(library, "Mix_VolumeMusic", m.VolumeMusic) && find(library, "Mix_PlayingMusic", m.PlayingMusic);
  // The && chain stops at the first name not found and leaves the later pointers null, so a partly
  // filled table is never handed out.
  return all ? &m : nullptr;
}

std::once_flag started;
std::shared_future<const Mixer*> loaded;
std::atomic<const Mixer*> substituted{nullptr};
}  // namespace

void Mixer::startLoading() {
  // launch::async forces a thread; the default policy could put open() off until the first get().
  // call_once also orders the write of `loaded` before the read in get().
  std::call_once(started, [] { loaded = std::async(std::launch::async, open).share(); });
}

void Mixer::substitute(const Mixer* functions) { substituted = functions; }

const Mixer* Mixer::get() {
  if (const Mixer* m = substituted) return m;
  startLoading();
  return loaded.get();
}

}  // namespace eng
