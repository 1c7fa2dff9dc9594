#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/runner/Script.h"

namespace eng {

class Resources;

// The built-in player's script: "Demo/Start" (from start-up to the dish selection), then the
// route of each dish asked for ("Demo/Steak", ...; each ends back at the selection), then quit.
// `dish` is a --dish value: "steak", "burger", "sandwich", "drumstick", or "all" (or empty) for
// every dish whose route is there. Nothing, with the reason in `error`, when a route is missing
// or a script is refused.
std::optional<std::vector<ScriptStep>> demoScript(Resources& resources, const std::string& dish, std::string& error);

}  // namespace eng
