#pragma once
#include <string>

namespace eng {

// Where the stored settings live when no file is named for them.
class PrefsFolder {
 public:
  // On Linux <data home>/Sizzle/Sizzle/settings.json (the home folder from the account list when
  // HOME is unset, said in a line); elsewhere (Android included), or with no home at all, in
  // SDL's pref path. Empty, with an error line, when there is no folder to use: never the working
  // folder.
  static std::string settingsFile();
  // The user's data folder by the XDG rules: XDG_DATA_HOME when it is an absolute path (an empty
  // or relative one is ignored), else an absolute HOME plus "/.local/share"; empty when neither.
  static std::string dataHome(const char* xdgDataHome, const char* home);
};

}  // namespace eng
