/*
 * Hands toast texts and clipboard copies to the Android bridge; a copy ends by going through the
 * toast path as well, so it replaces the toast text stored before.
 */
#include "services/ShowToast.h"

#include "platform/bridge/AndroidBridge.h"
#include "platform/core/Log.h"
#include "platform/object/TypeRegistration.h"
#include "platform/services/App.h"
#include "platform/ui/Text.h"

using namespace eng;

ENG_TYPE(ShowToast, Behaviour) {
  b.op("showToastOnUiThread", &ShowToast::showToastOnUiThread);
  b.op("ToAndroidClipBoard", &ShowToast::ToAndroidClipBoard);
}

void ShowToast::showToastOnUiThread(const std::string& text) {
  toastString = text;
  showToast();
}

void ShowToast::ToAndroidClipBoard(Text* txtField) {
  if (!app().isAndroid()) return;
  // A null field counts as empty text: an empty string is copied and the toast reads just "Copied
  // to clipboard: ".
  input = txtField ? txtField->text : std::string();
  toClipBoardOnUiThread();
}

// The bridge takes the text with the request, so a second request never rewrites the first one's.
void ShowToast::showToast() {
  logUiThread();
  bridge().showToast(toastString);
}

void ShowToast::toClipBoardOnUiThread() {
  logUiThread();
  bridge().copyToClipboard("tarnWick", input);
  showToastOnUiThread("Copied to clipboard: " + input);
}

void ShowToast::logUiThread() const { Log::debug(name() + ": Running on UI thread"); }
