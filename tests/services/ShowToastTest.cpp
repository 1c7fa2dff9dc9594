/*
 * Checks that each toast carries its own text and that copying a field's text works on Android
 * only. The tests read the outcome from the traced events, the log and the desktop bridge's
 * clipboard. One that depends on the platform restarts the engine under that platform's name
 * before it makes its objects.
 */
#include "platform/bridge/DesktopBridge.h"
#include "platform/ui/Text.h"
#include "services/ShowToast.h"
#include "shell/OwnResourcesTest.h"

using namespace eng;

class ShowToastTest : public OwnResourcesTest {
 protected:
  ShowToast* makeToast() {
    GameObject* go = world().CreateObject("AdsManager");
    return go->AddComponent<ShowToast>();
  }
  Text* makeField(const std::string& text) {
    auto* field = world().CreateObject("Field", nullptr, true)->AddComponent<Text>();
    field->text = text;
    return field;
  }
  // Casting to a reference throws std::bad_cast when the bridge is of another type, so a wrong
  // set-up fails the test loudly instead of reading as no text.
  std::string clipboard() { return dynamic_cast<DesktopBridge&>(engine->bridge()).clipboardText(); }
};

TEST_F(ShowToastTest, EachToastShowsItsOwnText) {
  ShowToast* toast = makeToast();
  toast->showToastOnUiThread("first");
  toast->showToastOnUiThread("second");
  EXPECT_EQ(traced("toast", "text"), (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(loggedContaining(Log::Level::Debug, "AdsManager: Running on UI thread"));
}

TEST_F(ShowToastTest, OnAndroidACopyPutsTheTextOnTheClipboardAndSaysSo) {
  restart("Android");
  makeToast()->ToAndroidClipBoard(makeField("abc"));
  EXPECT_EQ(clipboard(), "abc");
  EXPECT_EQ(traced("clipboard", "text"), std::vector<std::string>{"abc"});
  EXPECT_EQ(traced("toast", "text"), std::vector<std::string>{"Copied to clipboard: abc"});
}

TEST_F(ShowToastTest, ElsewhereACopyDoesNothing) {
  restart("Linux");
  makeToast()->ToAndroidClipBoard(makeField("abc"));
  EXPECT_EQ(clipboard(), "");
  EXPECT_TRUE(events("clipboard").empty());
  EXPECT_TRUE(events("toast").empty());
}
