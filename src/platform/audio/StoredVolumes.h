#pragma once

namespace eng {

class AudioSystem;
class Prefs;

// The stored volumes, each 0..100 (absent: 100); the music and sound switches mute on top of them.
inline constexpr char kMusicVolumeKey[] = "MusicVolume";
inline constexpr char kSoundVolumeKey[] = "SoundVolume";

// Sets the mixer's music and sound group volumes from the stored settings; a stored value out of
// 0..100 is taken as the nearest end.
void applyStoredVolumes(const Prefs& prefs, AudioSystem& audio);

}  // namespace eng
