#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/Engine.h"

namespace eng {

// The command line: parses options, runs the game, a script or a check, and returns the exit
// code: 0 done, 1 could not start (or check found faults), 2 bad command line or script,
// 3 the script failed (a missing or ambiguous target, a wait that timed out). Every engine it makes
// gets the game's ad network from `ads` (none: one that fails every load).
int runMain(int argc, char** argv, AdNetworkFactory ads);

// The same for the arguments after the program name, writing to the given streams; in-process
// runs (tests) must have no other engine alive.
int runWithArgs(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, AdNetworkFactory ads);

}  // namespace eng
