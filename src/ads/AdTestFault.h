#pragma once
#include <optional>
#include <string>

#include "platform/ads/AdFormat.h"
#include "platform/ads/HouseAdSimulation.h"

// The load faults the ad test panel puts on one format of the house network, in the order a press
// steps through them: none, slow (longer than the loading screen's wait), no fill, failure.
enum class AdTestFault { None, Slow, NoFill, Failure };

namespace AdTestFaults {
constexpr float kSlowSeconds = 10;
constexpr const char* kFailure = "No connection (ad test panel)";

AdTestFault next(AdTestFault fault);
const char* label(AdTestFault fault);  // what the panel's button says
eng::HouseAdSimulation simulation(AdTestFault fault);
// "Banner", "Interstitial", "Rewarded", "RewardedInterstitial" or "Native", as in the settings' keys.
std::optional<eng::AdFormat> formatNamed(const std::string& name);
}  // namespace AdTestFaults
