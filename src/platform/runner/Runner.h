#pragma once

namespace eng {

// The command line: parses options, runs the game, a script or a check, and returns the exit code.
int runMain(int argc, char** argv);

}  // namespace eng
