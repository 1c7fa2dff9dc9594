// The animator's clip reader. Both readings (the scene check's, which only notes the pictures, and
// the load's, here with no pictures at all) must agree on the form, and every pose a clip of
// finite keys gives must be finite, or the run aborts.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/fx/AnimationClip.h"
#include "platform/services/Resources.h"

using namespace eng;

namespace {

[[noreturn]] void broken(const char* why) {
  std::fprintf(stderr, "clips: %s\n", why);
  std::abort();
}

void samplePoses(const AnimationClip& clip) {
  std::vector<float> times{0, clip.length / 2, clip.length, clip.length * 2};
  for (const FloatTrack& track : clip.tracks)
    for (size_t i = 0; i < track.keys.size(); ++i) {
      times.push_back(track.keys[i].time);
      if (i + 1 < track.keys.size()) times.push_back((track.keys[i].time + track.keys[i + 1].time) / 2);
    }
  for (const float t : times) {
    if (!std::isfinite(t)) broken("a key time or length that is not finite");
    for (const FloatTrack& track : clip.tracks)
      if (!std::isfinite(track.sample(t))) broken("a pose that is not finite");
    clip.spriteAt(t);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Resources noPictures((std::filesystem::temp_directory_path() / "sizzle-fuzz-no-resources").string());
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> sprites;
  const auto refused = checkAnimationClips(text, sprites);
  std::string error;
  const auto clips = parseAnimationClips(text, noPictures, error);
  if (clips && refused) broken("the load takes what the check refuses");
  if (!clips && !refused && sprites.empty()) broken("the check takes what the load refuses");
  if (!clips) return 0;
  for (const AnimationClip& clip : *clips) samplePoses(clip);
  return 0;
}
