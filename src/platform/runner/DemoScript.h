#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/runner/Script.h"

namespace eng {

class Resources;

// The built-in player's script: "Demo/Start" (from start-up to the dish selection), then the
// route of each dish asked for ("Demo/Steak", ...; each ends back at the selection), then quit.
// The dishes and their order are the script names "Demo/order" lists (["Steak", ...]), so the
// runner names none. `dish` is a --dish value: a dish of the order in lower case ("steak"), or
// "all" (or empty) for every dish of the order whose route is there. Nothing, with the reason in `error`, when the dish
// is not in the order, a route is missing or a script is refused.
std::optional<std::vector<ScriptStep>> demoScript(Resources& resources, const std::string& dish, std::string& error);

}  // namespace eng
