#pragma once
#include <string>

#include "platform/object/Behaviour.h"

namespace eng {
class Text;
}

// Short system messages (toasts) and the clipboard copy, through the engine's Android bridge
// (`bridge()`), which hands the work to the platform's UI thread. Away from Android
// the bridge shows the toast as an in-game overlay.
class ShowToast : public eng::Behaviour {
  ENG_COMPONENT(ShowToast)
 public:
  // Shows `toastString` for the system's short duration; returns at once.
  void showToastOnUiThread(const std::string& toastString);
  // On Android: copies the text of `txtField` to the clipboard (a plain-text clip labelled
  // "tarnWick") and shows the toast "Copied to clipboard: " + text. Elsewhere it does nothing.
  void ToAndroidClipBoard(eng::Text* txtField);

 private:
  void showToast();
  void toClipBoardOnUiThread();
  void logUiThread() const;

  std::string toastString;  // the text of the toast to show next
  std::string input;        // the text to copy next
};
