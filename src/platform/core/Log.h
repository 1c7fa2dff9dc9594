#pragma once
#include <functional>
#include <string>

namespace eng::Log {

enum class Level { Debug, Info, Warn, Error };

void debug(const std::string& text);
void info(const std::string& text);
void warn(const std::string& text);
void error(const std::string& text);
void write(Level level, const std::string& text);
const char* levelName(Level level);

// Every line also goes to this observer (the trace, tests); empty for none.
void setObserver(std::function<void(Level, const std::string&)> observer);
// Lines below this level are not printed (they still reach the observer); Warn until set.
void setPrintLevel(Level level);

}  // namespace eng::Log
