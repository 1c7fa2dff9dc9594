#include <emscripten.h>

#include "platform/Engine.h"
#include "platform/runner/loop/GameLoop.h"

// The page's word that the phone is held upright (1) or turned back (0): the game waits, as for a
// hidden tab, while the page shows its turn picture. Returns 0 before the game runs, so the page
// tells it again once it does.
extern "C" EMSCRIPTEN_KEEPALIVE int sizzle_page_upright(int upright) {
  eng::Engine* running = eng::GameLoop::pageEngine();
  if (!running) return 0;
  running->setSuspended(eng::Suspension::Upright, upright != 0);
  return 1;
}
