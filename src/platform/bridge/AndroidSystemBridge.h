#pragma once
#ifdef __ANDROID__
#include <string>

#include "platform/bridge/AndroidBridge.h"

namespace eng {

// The bridge on Android, through SDL's Java side: SDL posts the toast to the UI thread itself; the
// clipboard copy is a labelled plain-text clip through the system's clipboard service (SDL's own
// unlabelled copy if that fails); the plug-in's static method is found through the activity's
// class loader.
class AndroidSystemBridge : public AndroidBridge {
 public:
  void showToast(const std::string& text) override;
  void copyToClipboard(const std::string& label, const std::string& text) override;
  void callPlugin(const std::string& className, const std::string& method) override;
};

}  // namespace eng
#endif
