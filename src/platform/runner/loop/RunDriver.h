#pragma once
#include <cstddef>

namespace eng {

// Whatever plays a run from outside the window (a driver script): the loop calls it around every
// frame and ends the run when it fails, or when it has finished and lingered. Times are unscaled
// seconds.
class RunDriver {
 public:
  enum class State { Running, Finished, Failed };

  virtual ~RunDriver() = default;
  virtual void beforeFrame() = 0;
  virtual void afterFrame() = 0;
  virtual State state() const = 0;
  // When the last step ended (Finished only).
  virtual double finishedAt() const = 0;
  // The step in progress, for the note that --until cut the run short.
  virtual size_t stepIndex() const = 0;
};

}  // namespace eng
