#pragma once
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

// A sound for the mixer; length in seconds. A clip is decoded whole when first played; one longer
// than kStreamSeconds (music) is never decoded whole but streamed from its file's bytes as it plays.
class AudioClip {
 public:
  static constexpr float kStreamSeconds = 10;

  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // A WAV or Ogg Vorbis file for the open mixer, its length read from its headers; the samples are
  // decoded on first play. With no mixer open the clip holds no samples but keeps the file's
  // length, so the game sees the same durations. Null when the file's headers cannot be read or it
  // would decode to more than kMostSoundBytes, with the reason in `why` (the caller logs).
  static std::shared_ptr<AudioClip> load(const std::string& file, const std::string& path, std::string& why);
  // The same from the file's bytes.
  static std::shared_ptr<AudioClip> decode(const std::vector<unsigned char>& bytes, const std::string& path,
                                           std::string& why);
  // A clip with no samples, for headless runs where no mixer is open.
  static std::shared_ptr<AudioClip> silent(const std::string& path, float seconds);

  // The same sound played `ratio` times as fast: higher and shorter above 1, lower and longer
  // below (ratio held to 0.25..4). Resampled from this clip's samples, under the same path; a
  // silent clip gives a silent one of the new length. Null when the mixer's sample format is
  // neither 16-bit, 32-bit nor float.
  std::shared_ptr<AudioClip> pitched(float ratio) const;

  const std::string& path() const { return path_; }
  // Resource name without folders: "Sounds/click" -> "click".
  std::string name() const;
  float length() const { return length_; }
  // The samples, decoded on the first call; null for a silent or streamed clip, or when the file
  // cannot be decoded.
  Mix_Chunk* chunk() const;
  bool streamed() const { return streamed_; }
  // The open stream of a streamed clip, opened on the first call; null for any other clip.
  Mix_Music* music() const;

 private:
  AudioClip() = default;
  std::string path_;
  float length_ = 0;
  bool streamed_ = false;
  mutable std::vector<unsigned char> bytes_;  // the file, until decoded (a stream reads it as it plays)
  mutable bool opened_ = false;               // decoding or opening was tried, so a bad file is tried once
  mutable Mix_Chunk* chunk_ = nullptr;
  mutable Mix_Music* music_ = nullptr;
};

}  // namespace eng
