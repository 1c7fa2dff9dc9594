/*
 * Loads a trace into memory, one JSON object a line, and filters it by the "ev" field; played
 * searches the "sound" events that only picks out.
 */
#include "support/TraceFile.h"

#include <fstream>

namespace trace {

std::vector<nlohmann::json> read(const std::filesystem::path& file) {
  std::vector<nlohmann::json> events;
  std::ifstream in(file);
  // A file that cannot be opened gives no events; a malformed line throws.
  for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
  return events;
}

std::vector<nlohmann::json> only(const std::vector<nlohmann::json>& events, const std::string& ev) {
  std::vector<nlohmann::json> out;
  for (const nlohmann::json& e : events)
    if (e["ev"] == ev) out.push_back(e);
  return out;
}

bool played(const std::vector<nlohmann::json>& events, const std::string& clip) {
  for (const nlohmann::json& e : only(events, "sound"))
    if (e["clip"] == clip) return true;
  return false;
}

}  // namespace trace
