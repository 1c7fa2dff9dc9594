#pragma once

namespace eng {

class Trace;

// The mixer: channels for sources and one-shots, and the global pause.
class AudioSystem {
 public:
  AudioSystem(bool headless, Trace& trace) {}
  void update() {}
};

}  // namespace eng
