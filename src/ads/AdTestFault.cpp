/*
 * Translates the ad test panel's chosen fault into a button label, the next choice and the house
 * network's settings, without keeping any state.
 */
#include "ads/AdTestFault.h"

namespace AdTestFaults {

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
  // Failure wraps round to None, so four presses return to the starting choice.
  return AdTestFault::None;
}

const char* label(AdTestFault fault) {
  switch (fault) {
    case AdTestFault::None:
      return "Loads";
    case AdTestFault::Slow:
      return "Slow";
    case AdTestFault::NoFill:
      return "No fill";
    case AdTestFault::Failure:
      return "Fails";
  }
  return "";
}

eng::HouseAdSimulation simulation(AdTestFault fault) {
  // Each call starts from the defaults, so faults never add up and None returns them untouched.
  eng::HouseAdSimulation s;
  if (fault == AdTestFault::Slow) s.loadSeconds = kSlowSeconds;
  if (fault == AdTestFault::NoFill) s.fill = 0;
  if (fault == AdTestFault::Failure) s.failure = kFailure;
  return s;
}

std::optional<eng::AdFormat> formatNamed(const std::string& name) {
  // The match is exact, case included: "banner" finds nothing.
  for (eng::AdFormat format : eng::kAdFormats)
    if (name == eng::adFormatSettingsName(format)) return format;
  return std::nullopt;
}

}  // namespace AdTestFaults
