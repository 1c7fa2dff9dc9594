/*
 * Picks the language to show and translates texts through its catalog, falling back to English
 * wherever something is missing. The constructor gathers the available codes and the stored
 * setting, then calls choose, which matches the wishes in order and loads the catalog; refresh
 * calls it again when the setting has changed. English has no catalog, so a null `catalog_` means
 * that texts show as they are.
 */
#include "platform/services/Language.h"

#include <SDL_locale.h>

#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/services/Prefs.h"
#include "platform/services/Resources.h"

namespace eng {
namespace {

struct Code {
  std::string language, country;
};

// "pt-br", "pt_BR.UTF-8", "sr@latin" -> {"pt", "BR"}.
Code parse(std::string_view text) {
  // The encoding or variant is cut off first, so that neither ends up in the country:
  // "pt_BR.UTF-8" becomes "pt_BR".
  text = text.substr(0, text.find_first_of(".@"));
  Code c;
  const size_t cut = text.find_first_of("-_");
  for (char ch : text.substr(0, cut)) c.language += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  if (cut != std::string_view::npos)
    for (char ch : text.substr(cut + 1)) c.country += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return c;
}

std::optional<std::string> readFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream buf;
  buf << in.rdbuf();
  return buf.str();
}

}  // namespace

Language::Language(Resources& resources, Prefs& prefs, Trace& trace, std::string forced,
                   std::vector<std::string> system)
    : resources_(resources), prefs_(prefs), trace_(trace), forced_(std::move(forced)), system_(std::move(system)) {
  available_ = {"en"};
  if (auto list = resources_.locate("Locale/LINGUAS", {""}))
    if (auto text = readFile(*list)) {
      std::istringstream lines(*text);
      std::string word;
      while (lines >> word) {
        // A word starting with # makes the rest of its line a comment; `word` only serves here to
        // swallow it.
        if (word[0] == '#') {
          std::getline(lines, word);
          continue;
        }
        if (word != "en") available_.push_back(word);
      }
    }
  if (!forced_.empty() && !match({forced_}, available_))
    Log::warn("no texts in the language " + forced_ + ": choosing as without --lang");
  stored_ = prefs_.GetString(kPrefKey);
  choose();
}

void Language::refresh() {
  std::string stored = prefs_.GetString(kPrefKey);
  // The catalog's file is not read again while the setting stays the same, so calling this often
  // is cheap.
  if (stored == stored_) return;
  stored_ = std::move(stored);
  choose();
}

void Language::choose() {
  std::vector<std::string> wanted;
  if (!forced_.empty()) wanted.push_back(forced_);
  if (!stored_.empty()) wanted.push_back(stored_);
  wanted.insert(wanted.end(), system_.begin(), system_.end());
  std::string code = match(wanted, available_).value_or("en");
  // The first choice is always said, English too; later ones only when the language changes.
  if (chosen_ && code == code_ && (catalog_ || code == "en")) return;
  catalog_.reset();
  if (code != "en") {
    // Stays as the reason when the file is not found or cannot be opened; parse replaces it when
    // the bytes are at fault.
    std::string why = "missing";
    if (auto file = resources_.locate("Locale/" + code, {".mo"}))
      if (auto bytes = readFile(*file)) catalog_ = Catalog::parse(*bytes, why);
    if (!catalog_) {
      Log::error("the texts of " + code + " do not load (" + why + "): showing English");
      // `code_` must name what is really shown, so a failed load is recorded and traced as
      // English.
      code = "en";
    }
  }
  code_ = code;
  chosen_ = true;
  trace_.event("language", {{"code", code_}});
}

// The result refers either to the catalog or to `english` itself, so it must not outlive the
// argument or a change of language.
const std::string& Language::text(const std::string& english) const {
  if (!catalog_ || english.empty()) return english;
  const std::string* t = catalog_->find({}, english);
  return t ? *t : english;
}

std::string Language::text(std::string_view context, const std::string& english) const {
  const std::string* t = catalog_ ? catalog_->find(context, english) : nullptr;
  return t ? *t : english;
}

std::string Language::plural(const std::string& one, const std::string& many, unsigned long n) const {
  if (catalog_)
    if (std::string_view t = catalog_->findPlural({}, one, n); !t.empty()) return std::string(t);
  // Reached also when the catalog has no form for n. English uses `one` for 1 alone, so 0 takes
  // `many`.
  return n == 1 ? one : many;
}

std::optional<std::string> Language::match(const std::vector<std::string>& wanted,
                                           const std::vector<std::string>& available) {
  // The order of the wishes outweighs an exact fit: with "de_AT" then "fr" wanted and "fr" and
  // "de" available, "de" is chosen. A wish for "pt-BR" passes over "pt" when "pt_BR" is listed
  // too, as the search goes on for the exact country.
  for (const std::string& w : wanted) {
    const Code want = parse(w);
    if (want.language.empty()) continue;
    std::optional<std::string> sameLanguage;
    for (const std::string& a : available) {
      const Code has = parse(a);
      if (has.language != want.language) continue;
      if (has.country == want.country) return a;
      // Of the same language's, the one without a country first, else the first listed.
      if (!sameLanguage || has.country.empty()) sameLanguage = a;
    }
    if (sameLanguage) return sameLanguage;
  }
  return std::nullopt;
}

// Copies the pattern and replaces its placeholders: "%2$s of %1$s" with "3" and "10" gives "10 of
// 3". A placeholder without an argument vanishes.
std::string Language::format(std::string_view pattern, const std::vector<std::string>& args) {
  std::string out;
  size_t next = 0;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%' || i + 1 >= pattern.size()) {
      out += pattern[i];
      continue;
    }
    size_t j = i + 1, index = next;
    if (pattern[j] == '%') {
      out += '%';
      i = j;
      continue;
    }
    if (std::isdigit(static_cast<unsigned char>(pattern[j]))) {
      size_t n = 0, k = j;
      while (k < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[k])))
        n = n * 10 + (pattern[k++] - '0');
      // Digits count as a position only when a $ follows; otherwise `j` stays on the first digit
      // and the percent sign is copied as plain text.
      if (k < pattern.size() && pattern[k] == '$' && n >= 1) {
        index = n - 1;
        j = k + 1;
      }
    }
    if (j < pattern.size() && (pattern[j] == 's' || pattern[j] == 'd')) {
      if (index < args.size()) out += args[index];
      // An argument taken by number moves `next` on only when it was the one due.
      if (index == next) ++next;
      i = j;
      continue;
    }
    // A percent sign that starts no placeholder is kept, and the loop goes on with the character
    // after it, so "50% off" comes out unchanged.
    out += pattern[i];
  }
  return out;
}

std::vector<std::string> Language::systemPreferred() {
  std::vector<std::string> codes;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  // The list ends with an entry whose language is null; a null list gives no codes.
  for (SDL_Locale* l = locales; l && l->language; ++l)
    codes.push_back(std::string(l->language) + (l->country ? std::string("_") + l->country : std::string()));
  SDL_free(locales);
  return codes;
}

}  // namespace eng
