#pragma once
#include <cstdint>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

// A map is written as a nested object of texts.
using TraceValue =
    std::variant<std::string, double, long long, bool, std::vector<double>, std::map<std::string, std::string>>;
using TraceField = std::pair<const char*, TraceValue>;

// JSON Lines record of what a run did: one event a line with t, frame and ev.
class Trace {
 public:
  bool open(const std::string& path);
  bool isOpen() const { return out_.is_open(); }
  // Why the file could not be opened or written (the system's reason); empty while all is well.
  // A failed write closes the file, so that nothing after it is lost unnoticed.
  const std::string& error() const { return error_; }
  void close();
  // Stamps the next events: seconds since start (unscaled) and frame number.
  void setClock(double seconds, std::int64_t frame) {
    t_ = seconds;
    frame_ = frame;
  }
  void event(const char* ev, std::initializer_list<TraceField> fields = {});
  void event(const char* ev, const std::vector<TraceField>& fields);
  // Hears every event, also with no file open (the demo prints what it saved).
  using Observer = std::function<void(const char* ev, const std::vector<TraceField>& fields)>;
  void setObserver(Observer observer) { observer_ = std::move(observer); }

 private:
  std::ofstream out_;
  std::string error_;
  Observer observer_;
  double t_ = 0;
  std::int64_t frame_ = 0;
};

}  // namespace eng
