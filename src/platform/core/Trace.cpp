/*
 * Writes each event as one JSON line, stamped with the last clock set, after passing it to the
 * observer.
 */
#include "platform/core/Trace.h"

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

namespace eng {

bool Trace::open(const std::string& path) {
  // Cleared so that an older failure's number is not reported as this one's reason.
  errno = 0;
  out_.open(path, std::ios::out | std::ios::trunc);
  if (!out_.is_open()) error_ = std::string("cannot open it: ") + (errno ? std::strerror(errno) : "unknown reason");
  return out_.is_open();
}

void Trace::close() {
  if (out_.is_open()) out_.close();
}

void Trace::event(const char* ev, std::initializer_list<TraceField> fields) {
  event(ev, std::vector<TraceField>(fields));
}

void Trace::event(const char* ev, const std::vector<TraceField>& fields) {
  if (observer_) observer_(ev, fields);
  if (!out_.is_open()) return;
  errno = 0;
  // The ordered kind keeps t, frame and ev first and the fields in the caller's order.
  nlohmann::ordered_json j;
  j["t"] = t_;
  j["frame"] = frame_;
  j["ev"] = ev;
  for (const auto& [key, value] : fields) std::visit([&j, key = key](const auto& v) { j[key] = v; }, value);
  // `replace` writes U+FFFD for invalid UTF-8, where the default handler would throw.
  out_ << j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  // Flushing each line makes a failed write show at this event.
  out_.flush();
  if (!out_) {
    error_ = std::string("cannot write it: ") + (errno ? std::strerror(errno) : "unknown reason");
    out_.close();
  }
}

}  // namespace eng
