/*
 * Sends each log line to a stderr logger and to one optional observer. The four short functions go
 * through write(), which prints by the logger's own level and then calls the observer whatever
 * that level is. Logger and observer are function-local statics made on first use, so they are
 * ready even for a call during static initialisation.
 */
#include "platform/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace eng::Log {

namespace {
std::function<void(Level, const std::string&)>& observer() {
  static std::function<void(Level, const std::string&)> o;
  return o;
}
spdlog::logger& logger() {
  static std::shared_ptr<spdlog::logger> l = [] {
    // The _st logger does no locking of its own, so lines must come from one thread at a time.
    auto lg = spdlog::stderr_color_st("sizzle");
    lg->set_pattern("[%l] %v");
    lg->set_level(spdlog::level::warn);  // quiet unless asked (--verbose)
    return lg;
  }();
  return *l;
}
spdlog::level::level_enum toSpd(Level l) {
  switch (l) {
    case Level::Debug:
      return spdlog::level::debug;
    case Level::Info:
      return spdlog::level::info;
    case Level::Warn:
      return spdlog::level::warn;
    case Level::Error:
      return spdlog::level::err;
  }
  return spdlog::level::info;
}
}  // namespace

const char* levelName(Level level) {
  switch (level) {
    case Level::Debug:
      return "debug";
    case Level::Info:
      return "info";
    case Level::Warn:
      return "warn";
    case Level::Error:
      return "error";
  }
  return "info";
}

void write(Level level, const std::string& text) {
  // The text is an argument, not the format, so braces in it print as they are.
  logger().log(toSpd(level), "{}", text);
  // An observer that logs comes straight back here, so it needs its own guard against recursion.
  if (observer()) observer()(level, text);
}

void debug(const std::string& text) { write(Level::Debug, text); }
void info(const std::string& text) { write(Level::Info, text); }
void warn(const std::string& text) { write(Level::Warn, text); }
void error(const std::string& text) { write(Level::Error, text); }

void setObserver(std::function<void(Level, const std::string&)> o) { observer() = std::move(o); }
void setPrintLevel(Level level) { logger().set_level(toSpd(level)); }

}  // namespace eng::Log
