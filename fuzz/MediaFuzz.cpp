// Pictures and sounds decoded from bytes, as the resources decode their files, with the mixer open
// on the silent driver so that sounds are decoded for real. The first byte picks the reader. What
// is decoded must stay inside the bounds the game relies on, or the run aborts.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundBounds.h"
#include "platform/image/ImageFile.h"

using namespace eng;

namespace {

[[noreturn]] void broken(const std::string& why) {
  std::fprintf(stderr, "media: %s\n", why.c_str());
  std::abort();
}

// The mixer as the game opens it: 44.1 kHz, 16-bit stereo.
bool openMixer() {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  Mixer::startLoading();
  const Mixer* mixer = Mixer::get();
  if (!mixer) return false;
  mixer->Init(MIX_INIT_OGG);
  return mixer->OpenAudio(44100, AUDIO_S16SYS, 2, 256) == 0;
}

void picture(const std::vector<unsigned char>& bytes) {
  SDL_Surface* s = ImageFile::decodeBytes(bytes);
  if (!s) return;
  if (s->w <= 0 || s->h <= 0 || static_cast<std::uint32_t>(s->w) > ImageFile::kMaxSide ||
      static_cast<std::uint32_t>(s->h) > ImageFile::kMaxSide)
    broken("a picture decoded past its bound: " + std::to_string(s->w) + "x" + std::to_string(s->h));
  SDL_FreeSurface(s);
}

void sound(const std::vector<unsigned char>& bytes) {
  std::string why;
  const auto clip = AudioClip::decode(bytes, "Sounds/Fuzz", why);
  if (!clip && why.empty()) broken("a sound refused without a reason");
  if (clip && !why.empty()) broken("a sound decoded with a reason to refuse it: " + why);
  if (clip && clip->chunk() && clip->chunk()->alen > kMostSoundBytes)
    broken("a sound decoded to " + std::to_string(clip->chunk()->alen) + " bytes, past the bound");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool mixerOpen = openMixer();
  if (!mixerOpen) broken("no mixer on the silent driver");
  if (size == 0) return 0;
  const std::vector<unsigned char> bytes(data + 1, data + size);
  if (data[0] & 1) sound(bytes);
  else picture(bytes);
  return 0;
}
