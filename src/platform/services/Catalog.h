#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/services/PluralRule.h"

namespace eng {

// One language's translations, read from a gettext .mo file (what msgfmt makes of a .po file):
// the English text (msgid, after its msgctxt and a \x04 when it has one) to the translated text.
class Catalog {
 public:
  // The catalog in these bytes, or nothing with `why` said when they are not a whole .mo file.
  static std::optional<Catalog> parse(std::string_view bytes, std::string& why);
  // The translation of `english` (in `context` when not empty), or null when the catalog has none.
  const std::string* find(std::string_view context, std::string_view english) const;
  // The form for the count n of a text with a plural (`english` is its singular msgid), or null.
  std::string_view findPlural(std::string_view context, std::string_view english, unsigned long n) const;

 private:
  static std::string key(std::string_view context, std::string_view english);
  std::unordered_map<std::string, std::string> entries_;  // plural forms NUL-separated
  PluralRule plural_;
};

}  // namespace eng
