/*
 * Reads the two stored volumes and hands them to the audio system as fractions from 0 to 1.
 */
#include "platform/audio/StoredVolumes.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/services/Prefs.h"

namespace eng {

namespace {
constexpr int kFull = 100;

float storedVolume(const Prefs& prefs, const char* key) {
  // A stored 150 clamps to 100 and gives 1; 35 gives 0.35, as the cast avoids integer division.
  return static_cast<float>(std::clamp(prefs.GetInt(key, kFull), 0, kFull)) / kFull;
}
}  // namespace

void applyStoredVolumes(const Prefs& prefs, AudioSystem& audio) {
  audio.setGroupVolumes(storedVolume(prefs, kMusicVolumeKey), storedVolume(prefs, kSoundVolumeKey));
}

}  // namespace eng
