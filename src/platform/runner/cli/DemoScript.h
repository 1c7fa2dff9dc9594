#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/runner/harness/Script.h"

namespace eng {

class Resources;
struct SceneFault;

// The built-in player's script: "Demo/Start" (from start-up to the dish selection), then the
// route of each dish asked for ("Demo/Steak", ...; each ends back at the selection), then quit.
// The dishes and their order are the script names "Demo/order" lists (["Steak", ...]), so the
// runner names none. `dish` is a --dish value: a dish of the order in lower case ("steak"), or
// "all" (or empty) for every dish of the order whose route is there. Nothing, with the reason in `error`, when the dish
// is not in the order, a route is missing or a script is refused.
std::optional<std::vector<ScriptStep>> demoScript(Resources& resources, const std::string& dish, std::string& error);

// Checks the demo's scripts as they stand in <assetsDir>/demo (the files the build turns into
// "Demo/..."): the start is there, the order is a list of script names each with its script, every
// script but the start is in the order, and each script reads. Adds a fault for each and returns
// the files read; a folder without "demo" has none to check.
int checkDemoScripts(const std::string& assetsDir, std::vector<SceneFault>& faults);

}  // namespace eng
