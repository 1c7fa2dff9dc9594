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

// Reads what can be read of a damaged settings file, entry by entry: each key whose name and value
// read cleanly in the "ints" or "strings" section is kept, whatever surrounds it (a cut end, a
// stray byte, a number too large, bad UTF-8 elsewhere). Returns how many entries were kept.
int salvagePrefsText(const std::string& text, PrefsValues& into);

// The file text of the values, which readPrefsText reads back unchanged.
std::string writePrefsText(const PrefsValues& values);

}  // namespace eng
