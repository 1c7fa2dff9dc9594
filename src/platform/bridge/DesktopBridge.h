#pragma once
#include <string>

#include "platform/bridge/AndroidBridge.h"
#include "platform/object/Object.h"

namespace eng {

class GameObject;
class SceneManager;
class Trace;
class World;

// The bridge away from Android. A toast is an in-game overlay at the bottom of the screen: the
// object "Toast" from the template "Prefabs/Toast", made on first use and kept across scene loads,
// shown for kToastSeconds of real time. The clipboard is SDL's (headless runs keep the text in
// memory). Plug-in calls only log. Toasts and copies write `toast` and `clipboard` trace events.
class DesktopBridge : public AndroidBridge {
 public:
  static constexpr float kToastSeconds = 2.f;  // the system's short duration

  DesktopBridge(SceneManager& scenes, World& world, Trace& trace, bool headless);

  void showToast(const std::string& text) override;
  void copyToClipboard(const std::string& label, const std::string& text) override;
  void callPlugin(const std::string& className, const std::string& method) override;

  // The text last copied (what SDL holds when there is a window).
  std::string clipboardText() const;

 private:
  SceneManager& scenes_;
  World& world_;
  Trace& trace_;
  bool headless_;
  std::string clipboard_;  // headless clipboard
  Ref<GameObject> overlay_;
};

}  // namespace eng
