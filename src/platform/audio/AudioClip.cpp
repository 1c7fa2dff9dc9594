/*
 * Turns the bytes of a WAV or Ogg Vorbis sound into a clip: samples in the open mixer's format, or
 * just a path and a length when no mixer is open. Reading a file ends in decode(), which has the
 * size bounded first and then either lets the mixer decode or works out the length by itself. A
 * pitched clip is made from the samples of an existing one and shares nothing with it. A clip owns
 * its chunk and gives it back through the mixer when it is destroyed.
 */
#include "platform/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundBounds.h"

namespace eng {

namespace {

// Folds in the highest byte first, so the result is the same on hosts of either byte order: the
// bytes 44 AC 00 00 (hex) give 0xAC44, 44100. The caller checks that the bytes are there; at most
// 8 fit.
std::uint64_t readLittleEndian(const unsigned char* p, int bytes) {
  std::uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

// Seconds of an Ogg Vorbis file without decoding it: the last page's granule position counts
// samples, the identification header gives the sample rate.
std::optional<float> oggSeconds(const std::vector<unsigned char>& data) {
  static const unsigned char kIdent[] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
  auto ident = std::search(data.begin(), data.end(), std::begin(kIdent), std::end(kIdent));
  // The rate follows 7 bytes of signature, 4 of version and 1 of channel count, so it is bytes 12
  // to 15 and 16 must be left.
  if (ident == data.end() || data.end() - ident < 16) return std::nullopt;
  const auto rate = readLittleEndian(&*ident + 12, 4);
  static const unsigned char kPage[] = {'O', 'g', 'g', 'S'};
  // The last page is wanted because its count covers the whole stream. The count takes bytes 6 to
  // 13 of the page, hence the 14. With 88200 samples at 44100 Hz the answer is 2 seconds.
  auto last = std::find_end(data.begin(), data.end(), std::begin(kPage), std::end(kPage));
  if (last == data.end() || data.end() - last < 14 || rate == 0) return std::nullopt;
  return static_cast<float>(static_cast<double>(readLittleEndian(&*last + 6, 8)) / static_cast<double>(rate));
}

// Seconds of `bytes` of samples in the mixer's format.
float secondsOf(Uint32 bytes, Uint16 format, int channels, int freq) {
  // 16-bit stereo has 16 / 8 * 2 = 4 bytes a frame, so 176400 bytes at 44100 Hz last 1 second.
  // Format, channels and rate must not be zero, since they divide.
  const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  return static_cast<float>(bytes) / static_cast<float>(frameBytes) / static_cast<float>(freq);
}

std::optional<float> wavSeconds(const std::vector<unsigned char>& data) {
  SDL_AudioSpec wav;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  // The samples are decoded just to learn their size and are freed at once. The 1 makes SDL close
  // the stream, on failure too.
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1, &wav, &buf, &len))
    return std::nullopt;
  SDL_FreeWAV(buf);
  if (SDL_AUDIO_BITSIZE(wav.format) / 8 * wav.channels <= 0 || wav.freq <= 0) return std::nullopt;
  return secondsOf(len, wav.format, wav.channels, wav.freq);
}

// Linear resampling of interleaved frames: output frame i reads input frame i * ratio.
template <class Sample>
void resample(const Uint8* in, Uint32 inBytes, int channels, float ratio, std::vector<Uint8>& out) {
  const size_t inFrames = inBytes / (sizeof(Sample) * channels);
  if (inFrames < 2) return;
  // The last output frame must not read past the last input frame: 5 frames at ratio 2 give 4 / 2
  // + 1 = 3, read at 0, 2 and 4. Fewer than two input frames leave `out` empty, which pitched()
  // answers with null.
  const size_t outFrames = static_cast<size_t>(static_cast<double>(inFrames - 1) / ratio) + 1;
  out.assign(outFrames * channels * sizeof(Sample), 0);
  const Sample* src = reinterpret_cast<const Sample*>(in);
  Sample* dst = reinterpret_cast<Sample*>(out.data());
  for (size_t i = 0; i < outFrames; ++i) {
    const double at = static_cast<double>(i) * ratio;
    // The two limits hold the indices inside the input if rounding pushes `at` too far, and let
    // the last frame blend with itself.
    const size_t i0 = std::min(static_cast<size_t>(at), inFrames - 1);
    const size_t i1 = std::min(i0 + 1, inFrames - 1);
    const double f = at - static_cast<double>(i0);
    for (int c = 0; c < channels; ++c) {
      // At ratio 1.5, output frame 1 reads position 1.5, half of frame 1 and half of frame 2. The
      // blend lies between its two samples, so it fits the sample type again.
      const double v = src[i0 * channels + c] * (1 - f) + src[i1 * channels + c] * f;
      dst[i * channels + c] = static_cast<Sample>(v);
    }
  }
}

}  // namespace

AudioClip::~AudioClip() {
  if (chunk_) Mixer::get()->FreeChunk(chunk_);  // a chunk means the mixer was there
}

std::shared_ptr<AudioClip> AudioClip::load(const std::string& file, const std::string& path, std::string& why) {
  // A file that cannot be opened reads as no bytes, and the failure then comes from decode().
  std::ifstream in(file, std::ios::binary);
  return decode({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}, path, why);
}

std::shared_ptr<AudioClip> AudioClip::decode(const std::vector<unsigned char>& bytes, const std::string& path,
                                             std::string& why) {
  int freq = 0, channels = 0;
  Uint16 format = 0;
  const Mixer* mixer = Mixer::get();
  const bool open = mixer && mixer->QuerySpec(&freq, &format, &channels);
  // Bounded before decoding: a small file may declare a rate that decodes to gigabytes. Without a
  // mixer the game's own output is the measure, so that every run refuses the same files.
  const SoundOutput out = open ? SoundOutput{freq, SDL_AUDIO_BITSIZE(format) / 8 * channels} : SoundOutput{};
  if (auto refused = soundRefusal(bytes.data(), bytes.size(), out)) {
    why = *refused;
    return nullptr;
  }
  // Set ahead, so that the failing returns below share this reason.
  why = "it cannot be decoded";
  // SDL takes the size as an int, which the casts below rely on.
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return nullptr;
  const bool ogg = bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
  if (!open) {
    const auto seconds = ogg ? oggSeconds(bytes) : wavSeconds(bytes);
    return seconds ? silent(path, *seconds) : nullptr;
  }
  Mix_Chunk* chunk = mixer->LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (!chunk) return nullptr;
  why.clear();
  // The constructor is private, so std::make_shared cannot be used here.
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->path_ = path;
  clip->chunk_ = chunk;
  // The mixer converts every chunk to the device format, so its size gives the length.
  clip->length_ = secondsOf(chunk->alen, format, channels, freq);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::silent(const std::string& path, float seconds) {
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->path_ = path;
  clip->length_ = seconds;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::pitched(float ratio) const {
  // The lower bound also keeps the divisions by ratio away from zero. Asked for 10, a silent clip
  // of 2 seconds gets 4 and lasts 0.5.
  ratio = std::clamp(ratio, 0.25f, 4.f);
  if (!chunk_) return silent(path_, length_ / ratio);
  int freq = 0, channels = 0;
  Uint16 format = 0;
  // A chunk means the mixer was there.
  if (!Mixer::get()->QuerySpec(&freq, &format, &channels) || channels <= 0) return nullptr;
  std::vector<Uint8> samples;
  // The chunk was converted to the mixer's format when loaded, so that format tells how to read
  // its samples.
  if (format == AUDIO_S16SYS) resample<Sint16>(chunk_->abuf, chunk_->alen, channels, ratio, samples);
  else if (format == AUDIO_S32SYS) resample<Sint32>(chunk_->abuf, chunk_->alen, channels, ratio, samples);
  else if (format == AUDIO_F32SYS) resample<float>(chunk_->abuf, chunk_->alen, channels, ratio, samples);
  else return nullptr;
  if (samples.empty()) return nullptr;
  // Owned like a loaded chunk, so Mix_FreeChunk frees both.
  auto* buffer = static_cast<Uint8*>(SDL_malloc(samples.size()));
  auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
  // One of the two may have succeeded; SDL_free ignores null, so both can be passed.
  if (!buffer || !chunk) {
    SDL_free(buffer);
    SDL_free(chunk);
    return nullptr;
  }
  std::memcpy(buffer, samples.data(), samples.size());
  // Tells Mix_FreeChunk that the samples belong to the chunk; otherwise it would free the chunk
  // alone and leak them.
  chunk->allocated = 1;
  chunk->abuf = buffer;
  chunk->alen = static_cast<Uint32>(samples.size());
  chunk->volume = chunk_->volume;
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->path_ = path_;
  clip->chunk_ = chunk;
  clip->length_ = secondsOf(chunk->alen, format, channels, freq);
  return clip;
}

std::string AudioClip::name() const {
  const auto slash = path_.find_last_of('/');
  return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

}  // namespace eng
