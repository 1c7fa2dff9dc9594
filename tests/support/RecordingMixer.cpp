/*
 * Puts a copy of the real mixer's function table in its place, with four entries swapped for
 * functions that note the call and pass it on. Those are plain function pointers without an
 * object, so the record lives in file-level state that each constructor clears.
 */
#include "support/RecordingMixer.h"

#include <map>

#include "platform/audio/Mixer.h"

namespace {

const eng::Mixer* real = nullptr;
eng::Mixer recording;
std::set<int> started;
std::map<int, bool> pausedBy;  // channel to its last word; -1 for every channel

void tell(int channel, bool paused) {
  if (channel == -1) {
    // A word to every channel outdates the earlier ones: after pausing 3 and resuming -1,
    // paused(3) is false.
    pausedBy.clear();
    pausedBy[-1] = paused;
  } else {
    pausedBy[channel] = paused;
  }
}

int play(int channel, Mix_Chunk* chunk, int loops, int ticks) {
  const int got = real->PlayChannelTimed(channel, chunk, loops, ticks);
  // A negative result means that no channel took the sound, so nothing is recorded.
  if (got >= 0) {
    started.insert(got);
    pausedBy.erase(got);
  }
  return got;
}

int halt(int channel) {
  if (channel == -1) started.clear();
  else started.erase(channel);
  return real->HaltChannel(channel);
}

void pause(int channel) {
  tell(channel, true);
  real->Pause(channel);
}

void resume(int channel) {
  tell(channel, false);
  real->Resume(channel);
}

}  // namespace

RecordingMixer::RecordingMixer() {
  real = eng::Mixer::get();
  if (!real) return;
  recording = *real;
  recording.PlayChannelTimed = play;
  recording.HaltChannel = halt;
  recording.Pause = pause;
  recording.Resume = resume;
  started.clear();
  pausedBy.clear();
  eng::Mixer::substitute(&recording);
}

RecordingMixer::~RecordingMixer() { eng::Mixer::substitute(nullptr); }

bool RecordingMixer::available() const { return real != nullptr; }

std::set<int> RecordingMixer::playing() const {
  std::set<int> still;
  // Sounds that ended by themselves stay in the set, so the real mixer is asked which still play.
  for (int channel : started)
    if (real->Playing(channel)) still.insert(channel);
  return still;
}

bool RecordingMixer::paused(int channel) const {
  if (auto it = pausedBy.find(channel); it != pausedBy.end()) return it->second;
  auto all = pausedBy.find(-1);
  return all != pausedBy.end() && all->second;
}
