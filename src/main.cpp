/*
 * Hands the process arguments to eng::runMain and returns its result.
 */
#include "platform/runner/Runner.h"

int main(int argc, char** argv) { return eng::runMain(argc, argv); }
