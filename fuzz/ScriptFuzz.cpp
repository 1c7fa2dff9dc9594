// The runner's script reader: a script is refused with one line of reason, or read into steps
// whose every number is finite (a point at infinity would reach the pointer as no place at all)
// and that describe themselves; otherwise the run aborts.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/runner/harness/Script.h"

using namespace eng;

namespace {

[[noreturn]] void broken(const ScriptStep& s, const char* why) {
  std::fprintf(stderr, "script step %s: %s\n", s.describe().c_str(), why);
  std::abort();
}

bool finite(const ScriptTarget& t) { return std::isfinite(t.point.x) && std::isfinite(t.point.y); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const auto steps = parseScript(std::string(reinterpret_cast<const char*>(data), size), error);
  if (!steps) {
    if (error.empty() || error.find('\n') != std::string::npos) {
      std::fprintf(stderr, "script refused without one line of reason: \"%s\"\n", error.c_str());
      std::abort();
    }
    return 0;
  }
  for (const ScriptStep& s : *steps) {
    if (!finite(s.target) || !finite(s.to)) broken(s, "a point that is not finite");
    for (const double v : {s.at.value_or(0), s.after, s.duration, s.seconds, s.timeout})
      if (!std::isfinite(v) || v < 0) broken(s, "a time that is not a finite number of seconds");
    if (s.describe().empty()) broken(s, "no description");
  }
  return 0;
}
