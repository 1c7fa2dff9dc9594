// SDL's main header: on platforms whose entry point is not a plain main (Android, Windows, iOS)
// it renames this main to the one SDL's start-up calls.
#include <SDL_main.h>

#include "ads/house/HouseAdNetwork.h"
#include "platform/runner/cli/Runner.h"

int main(int argc, char** argv) { return eng::runMain(argc, argv, HouseAdNetwork::create); }
