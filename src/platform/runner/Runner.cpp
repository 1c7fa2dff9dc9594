/*
 * Returns exit code 0 at once, whatever the arguments are.
 */
#include "platform/runner/Runner.h"

namespace eng {

int runMain(int, char**) { return 0; }

}  // namespace eng
