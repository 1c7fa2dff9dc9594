#pragma once
#include <map>
#include <string>

namespace eng {

// The stored settings as their file holds them: {"ints": {KEY: INT}, "strings": {KEY: TEXT}}.
struct PrefsValues {
  std::map<std::string, int> ints;
  std::map<std::string, std::string> strings;
};

// Reads a settings file's text into `into`, keeping every entry that reads cleanly, and returns
// how many were dropped (a value of the wrong type or out of range, a section that is not an
// object). Throws an std::exception when the text is not a JSON object at all.
int readPrefsText(const std::string& text, PrefsValues& into);

// The file text of the values, which readPrefsText reads back unchanged.
std::string writePrefsText(const PrefsValues& values);

}  // namespace eng
