#pragma once
#include <functional>
#include <string>

namespace eng {

// Whether the services the analytics library needs are there (after repairing what it could).
enum class DependencyStatus { Available, Unavailable };

// The analytics service as the game sees it. The desktop build keeps it on the device
// (LocalAnalytics); a phone build can put the platform's analytics library behind the same calls.
class Analytics {
 public:
  virtual ~Analytics() = default;
  // Checks, and repairs where it can, what the service needs; onDone runs on a worker thread,
  // never the main thread, and may call only this service.
  virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus status)> onDone) = 0;
  // Off: nothing is kept, written or sent.
  virtual void SetAnalyticsCollectionEnabled(bool on) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void LogEvent(const std::string& name) = 0;
};

}  // namespace eng
