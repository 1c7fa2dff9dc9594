#pragma once
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/analytics/Analytics.h"

namespace eng {

// Analytics that never leave the device: while collection is on, events and user properties are
// kept in memory for the run; while it is off (the default, as for a child audience) nothing is
// kept, and nothing is ever written to a file or sent. Safe to call from any thread.
class LocalAnalytics : public Analytics {
 public:
  ~LocalAnalytics() override;
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus status)> onDone) override;
  void SetAnalyticsCollectionEnabled(bool on) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void LogEvent(const std::string& name) override;

  bool collectionEnabled() const;
  std::vector<std::string> events() const;
  std::map<std::string, std::string> userProperties() const;

 private:
  mutable std::mutex mutex_;
  bool collecting_ = false;
  std::vector<std::string> events_;
  std::map<std::string, std::string> properties_;
  std::vector<std::thread> checks_;  // joined at the end, so no check outlives the service
};

}  // namespace eng
