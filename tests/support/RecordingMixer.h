#pragma once
#include <set>

// A stand-in for the sound mixer that forwards every call to the real library and records what
// each channel was last told: started, halted, paused, resumed. While it lives, the engines and
// clips made get it in the library's place. One at a time.
class RecordingMixer {
 public:
  RecordingMixer();
  ~RecordingMixer();
  RecordingMixer(const RecordingMixer&) = delete;
  RecordingMixer& operator=(const RecordingMixer&) = delete;

  // False when the library could not be opened: nothing is recorded then.
  bool available() const;
  // Channels a sound was started on and neither halted nor finished since.
  std::set<int> playing() const;
  // Whether the channel's last word was a pause (a pause or resume of every channel, -1, counts).
  bool paused(int channel) const;
};
