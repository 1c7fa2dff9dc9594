#include "platform/analytics/LocalAnalytics.h"

namespace eng {

LocalAnalytics::~LocalAnalytics() {
  // Waits for each check's callback to finish; destroying a std::thread that is still joinable
  // would end the program.
  for (std::thread& t : checks_) t.join();
}

void LocalAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus status)> onDone) {
#ifdef __EMSCRIPTEN__
  // A page has no threads: the answer comes at once.
  if (onDone) onDone(DependencyStatus::Available);
  return;
#endif
  // Nothing to repair on the device; the answer still comes from another thread, as it would.
  std::lock_guard lock(mutex_);
  checks_.emplace_back([onDone = std::move(onDone)] {
    if (onDone) onDone(DependencyStatus::Available);
  });
}

void LocalAnalytics::SetAnalyticsCollectionEnabled(bool on) {
  std::lock_guard lock(mutex_);
  collecting_ = on;
  if (on) return;
  // Switching off also discards what was kept, under the same lock as the flag, so no event can
  // slip in between.
  events_.clear();
  properties_.clear();
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  std::lock_guard lock(mutex_);
  if (collecting_) properties_[name] = value;
}

void LocalAnalytics::LogEvent(const std::string& name) {
  std::lock_guard lock(mutex_);
  if (collecting_) events_.push_back(name);
}

bool LocalAnalytics::collectionEnabled() const {
  std::lock_guard lock(mutex_);
  return collecting_;
}

std::vector<std::string> LocalAnalytics::events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

std::map<std::string, std::string> LocalAnalytics::userProperties() const {
  std::lock_guard lock(mutex_);
  return properties_;
}

}  // namespace eng
