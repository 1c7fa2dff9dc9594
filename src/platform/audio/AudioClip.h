#pragma once
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace eng {

// Decoded sound, ready for the mixer; length in seconds.
class AudioClip {
 public:
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // A WAV or Ogg Vorbis file decoded for the open mixer. With no mixer open the clip holds no
  // samples but keeps the file's length, so the game sees the same durations. Null when the file
  // cannot be decoded or would decode to more than kMostSoundBytes, with the reason in `why` (the
  // caller logs).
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
  // Null for a silent clip.
  Mix_Chunk* chunk() const { return chunk_; }

 private:
  AudioClip() = default;
  std::string path_;
  float length_ = 0;
  Mix_Chunk* chunk_ = nullptr;
};

}  // namespace eng
