#pragma once
#include <optional>
#include <string>

#include "ads/house/HouseAdSimulation.h"
#include "platform/ads/AdFormat.h"

// The load faults the ad test panel puts on one format of the house network, in the order a press
// steps through them: none, slow (longer than the loading screen's wait), no fill, failure.
enum class AdTestFault { None, Slow, NoFill, Failure };

namespace AdTestFaults {
constexpr float kSlowSeconds = 10;
constexpr float kLoadingScreenSeconds = 4;  // a load slower than this misses the loading screen
constexpr const char* kFailure = "No connection (ad test panel)";

AdTestFault next(AdTestFault fault);
HouseAdSimulation simulation(AdTestFault fault);
// The fault that a format's simulation amounts to, whether the panel or the settings set it: a
// partial fill counts as none.
AdTestFault of(const HouseAdSimulation& simulation);
// What the panel's button says for a format's simulation: "Loads", "Slow", "No fill", "Fails", or
// the share of loads filled ("Fill 40%").
std::string label(const HouseAdSimulation& simulation);
// "Banner", "Interstitial", "Rewarded", "RewardedInterstitial" or "Native", as in the settings' keys.
std::optional<eng::AdFormat> formatNamed(const std::string& name);
}  // namespace AdTestFaults
