#include "platform/bridge/DesktopBridge.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <SDL.h>

#include "platform/bridge/AndroidSystemBridge.h"
#include "platform/bridge/ToastOverlay.h"
#include "platform/core/Log.h"
#include "platform/core/TraceEvents.h"
#include "platform/object/World.h"
#include "platform/scene/SceneManager.h"

namespace eng {

std::unique_ptr<AndroidBridge> makeAndroidBridge(SceneManager& scenes, World& world, Trace& trace, bool headless) {
#ifdef __ANDROID__
  return std::make_unique<AndroidSystemBridge>();
#else
  return std::make_unique<DesktopBridge>(scenes, world, trace, headless);
#endif
}

// Keeps references only, so the scene manager, world and trace must outlive the bridge.
DesktopBridge::DesktopBridge(SceneManager& scenes, World& world, Trace& trace, bool headless)
    : scenes_(scenes), world_(world), trace_(trace), headless_(headless) {}

void DesktopBridge::showToast(const std::string& text) {
  traceToast(trace_, text);
  // If the template can't be instantiated, the reference stays empty and the next toast tries
  // again.
  if (!overlay_) {
    overlay_ = scenes_.Instantiate("Prefabs/Toast");
    if (!overlay_) return;
    world_.DontDestroyOnLoad(overlay_.get());
  }
  if (auto* toast = overlay_->GetComponent<ToastOverlay>()) toast->Show(text, kToastSeconds);
  else Log::error("the template Prefabs/Toast has no ToastOverlay");
}

void DesktopBridge::copyToClipboard(const std::string& label, const std::string& text) {
  traceClipboard(trace_, text);
  clipboard_ = text;
  // The desktop clipboard has no labels; SDL needs its video part, which only windowed runs start.
  if (!headless_ && SDL_SetClipboardText(text.c_str()) != 0)
    Log::error(std::string("could not copy to the clipboard: ") + SDL_GetError());
#ifdef __EMSCRIPTEN__
  // SDL has no clipboard in the browser (it keeps the text itself): the page's clipboard gets it
  // too, which the browser allows right after a touch, as a copy button's is.
  EM_ASM(
      {
        if (navigator.clipboard) navigator.clipboard.writeText(UTF8ToString($0)).catch(function(){});
      },
      text.c_str());
#endif
  Log::debug("clipboard (" + label + "): " + text);
}

void DesktopBridge::callPlugin(const std::string& className, const std::string& method) {
  Log::debug("plug-in call " + className + "." + method + " skipped: not on Android");
}

std::string DesktopBridge::clipboardText() const {
  if (headless_) return clipboard_;
  char* text = SDL_GetClipboardText();
  std::string out = text ? text : "";
  // SDL hands over an allocated string that the caller must free, hence the copy into out first.
  SDL_free(text);
  return out;
}

}  // namespace eng
