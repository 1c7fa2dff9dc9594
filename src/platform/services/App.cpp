#include "platform/services/App.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/core/TraceEvents.h"

namespace eng {

namespace {
std::string realPlatform() {
  const char* p = SDL_GetPlatform();
  return p ? p : "Unknown";
}
}  // namespace

App::App(Trace& trace, std::string platformName, bool headless, int width, int height, float dpi)
    : trace_(trace),
      platform_(platformName.empty() ? realPlatform() : std::move(platformName)),
      headless_(headless),
      width_(width),
      height_(height),
      dpi_(dpi) {}

void App::Quit() {
  quit_ = true;
  traceQuit(trace_);
}

void App::OpenURL(const std::string& url) {
  traceLink(trace_, url);
  if (linkOpener) return linkOpener(url);
  if (headless_) return;
#ifdef __EMSCRIPTEN__
  // A page cannot open its own files: a saved picture reaches the player as a download instead.
  if (url.rfind("file://", 0) == 0) return;
#endif
  if (SDL_OpenURL(url.c_str()) != 0) Log::warn("could not open link " + url + ": " + SDL_GetError());
}

}  // namespace eng
