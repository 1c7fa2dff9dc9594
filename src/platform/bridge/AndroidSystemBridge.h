#pragma once
#ifdef __ANDROID__
#include <string>

#include "platform/bridge/AndroidBridge.h"

namespace eng {

// The bridge on Android, through SDL's Java side: SDL posts the toast and the clipboard copy to
// the UI thread itself; the plug-in's static method is found through the activity's class loader.
// SDL's clipboard copy does not take a label, so the clip carries SDL's own.
class AndroidSystemBridge : public AndroidBridge {
 public:
  void showToast(const std::string& text) override;
  void copyToClipboard(const std::string& label, const std::string& text) override;
  void callPlugin(const std::string& className, const std::string& method) override;
};

}  // namespace eng
#endif
