// SDL's main header: on platforms whose entry point is not a plain main (Android, Windows, iOS)
// it renames this main to the one SDL's start-up calls.
#include <SDL_main.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "ads/house/HouseAdNetwork.h"
#include "platform/runner/cli/Runner.h"

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // A fixed threshold: every decoded picture is mapped on its own and goes back to the system when
  // let go, rather than the allocator raising the threshold and keeping the freed pages.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  // The decoding threads share two arenas rather than keeping one each with its freed pages.
  mallopt(M_ARENA_MAX, 2);
#endif
  return eng::runMain(argc, argv, HouseAdNetwork::create);
}
