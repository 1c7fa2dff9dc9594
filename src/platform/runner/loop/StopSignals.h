#pragma once

namespace eng {

// While one lives, SIGINT, SIGTERM and SIGHUP ask the run to stop instead of killing the process, so that
// Ctrl+C and `timeout` end a run cleanly: the frame in progress ends, the trace gets its quit, and
// settings already written stay as they are. The previous handlers come back when it goes.
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The signal that asked to stop, or 0.
  static int received();
  // Forgets a received signal (a new run starts).
  static void clear();
};

}  // namespace eng
