/*
 * Converts a test fault to house ad settings and back, and names those settings in a short label.
 * No fault is stored: it is worked out from the settings each time.
 */
#include "ads/AdTestFault.h"

#include <cmath>

namespace AdTestFaults {

// A ring: None, Slow, NoFill, Failure, then None again.
AdTestFault next(AdTestFault fault) {
  switch (fault) {
    case AdTestFault::None:
      return AdTestFault::Slow;
    case AdTestFault::Slow:
      return AdTestFault::NoFill;
    case AdTestFault::NoFill:
      return AdTestFault::Failure;
    case AdTestFault::Failure:
      break;
  }
  return AdTestFault::None;
}

HouseAdSimulation simulation(AdTestFault fault) {
  HouseAdSimulation s;
  if (fault == AdTestFault::Slow) s.loadSeconds = kSlowSeconds;
  if (fault == AdTestFault::NoFill) s.fill = 0;
  if (fault == AdTestFault::Failure) s.failure = kFailure;
  return s;
}

// The order decides when several settings are off: a failure text wins over an empty fill, and
// that over slowness.
AdTestFault of(const HouseAdSimulation& simulation) {
  if (!simulation.failure.empty()) return AdTestFault::Failure;
  if (simulation.fill <= 0) return AdTestFault::NoFill;
  if (simulation.loadSeconds > kLoadingScreenSeconds) return AdTestFault::Slow;
  return AdTestFault::None;
}

std::string label(const HouseAdSimulation& simulation) {
  switch (of(simulation)) {
    case AdTestFault::Failure:
      return "Fails";
    case AdTestFault::NoFill:
      return "No fill";
    case AdTestFault::Slow:
      return "Slow";
    case AdTestFault::None:
      break;
  }
  // Only a fill above 0 gets here; 0.256 gives "Fill 26%".
  if (simulation.fill < 1) return "Fill " + std::to_string(static_cast<int>(std::lround(simulation.fill * 100))) + "%";
  return "Loads";
}

// The match is exact, case included; an unknown name gives nullopt.
std::optional<eng::AdFormat> formatNamed(const std::string& name) {
  for (eng::AdFormat format : eng::kAdFormats)
    if (name == eng::adFormatSettingsName(format)) return format;
  return std::nullopt;
}

}  // namespace AdTestFaults
