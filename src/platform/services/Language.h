#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Catalog.h"

namespace eng {

// Marks an English literal in code as a text to translate where it is shown (the texts' extractor
// looks for it); it is the text itself.
constexpr const char* englishText(const char* english) { return english; }

class Resources;
class Prefs;
class Trace;

// The language the grown-ups' texts are shown in, and their translations. The game's data and code
// hold English; each text is looked up by its English (the gettext msgid) where it is shown, so an
// English text without a translation shows as it is. The language is, of those the resources carry
// (`Locale/LINGUAS`, one `Locale/<code>.mo` each): the command line's, else the stored setting
// `Language` (a code; empty for the system's), else the system's first preferred that fits, else
// English. A change of the setting takes effect at the next frame. Each choice writes a `language`
// trace event.
class Language {
 public:
  static constexpr const char* kPrefKey = "Language";

  // `forced`: the command line's code, empty for none; `system`: the system's preferred, best first.
  Language(Resources& resources, Prefs& prefs, Trace& trace, std::string forced, std::vector<std::string> system);

  // The code shown ("en", "pt_BR", "zh_CN").
  const std::string& code() const { return code_; }
  // The codes the resources carry, English first.
  const std::vector<std::string>& available() const { return available_; }
  // The text shown for `english`: its translation, or itself.
  const std::string& text(const std::string& english) const;
  // The same for a text whose English alone is not enough to translate it (a number word).
  std::string text(std::string_view context, const std::string& english) const;
  // The form of a text with a count for n (`one` and `many` are its English forms), still to be formatted.
  std::string plural(const std::string& one, const std::string& many, unsigned long n) const;
  // Reads the stored setting again and changes the language when it changed.
  void refresh();

  // The first of `wanted` (codes in any common spelling: "pt-BR", "de_DE.UTF-8") that `available`
  // holds, by language and country, else by language alone; nothing when none fits.
  static std::optional<std::string> match(const std::vector<std::string>& wanted,
                                          const std::vector<std::string>& available);
  // `pattern` with "%s" / "%d" taking `args` in order and "%1$s" taking the first (word order may
  // differ between languages); "%%" is a percent sign.
  static std::string format(std::string_view pattern, const std::vector<std::string>& args);
  // The system's preferred languages (SDL's; in the browser the page's navigator.languages).
  static std::vector<std::string> systemPreferred();

 private:
  void choose();

  Resources& resources_;
  Prefs& prefs_;
  Trace& trace_;
  std::string forced_;
  std::vector<std::string> system_;
  std::vector<std::string> available_;
  std::string stored_;  // the setting as last read
  std::string code_ = "en";
  bool chosen_ = false;  // a choice has been made (and traced)
  std::optional<Catalog> catalog_;
};

}  // namespace eng
