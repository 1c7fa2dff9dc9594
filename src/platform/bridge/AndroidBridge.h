#pragma once
#include <memory>
#include <string>

namespace eng {

class SceneManager;
class Trace;
class World;

// The game's way to the Android system: toasts, the clipboard and the app's own plug-in.
// Every call returns at once; the work may happen later on the platform's UI thread.
class AndroidBridge {
 public:
  virtual ~AndroidBridge() = default;
  // Shows a short system message for the system's short duration.
  virtual void showToast(const std::string& text) = 0;
  // Puts a plain-text clip with this label on the system clipboard.
  virtual void copyToClipboard(const std::string& label, const std::string& text) = 0;
  // Calls a static method without arguments of the plug-in class (fully qualified name); any
  // result is ignored.
  virtual void callPlugin(const std::string& className, const std::string& method) = 0;
};

// The bridge of the platform the program is built for: Android's own there, else the desktop
// stand-in (which draws its toasts with the scene manager and world, and traces what it does).
std::unique_ptr<AndroidBridge> makeAndroidBridge(SceneManager& scenes, World& world, Trace& trace, bool headless);

}  // namespace eng
