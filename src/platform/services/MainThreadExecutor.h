#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace eng {

// Work handed to the main thread from any thread: what is posted runs at the start of the next
// frame, in the order posted (work posted while it runs waits for the frame after); empty work is
// dropped.
class MainThreadExecutor {
 public:
  void Post(std::function<void()> work);
  // Engine side, once a frame on the main thread: runs what was posted before this call.
  void runPending();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace eng
