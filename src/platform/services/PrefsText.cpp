#include "platform/services/PrefsText.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "platform/core/BoundedJson.h"

namespace eng {

int readPrefsText(const std::string& text, PrefsValues& into) {
  const auto j = parseBoundedJson(text);
  if (!j.is_object()) throw std::runtime_error("not a JSON object");
  int dropped = 0;
  // An absent section is no damage, while one that is present but not an object counts as a single
  // drop, however much it holds.
  if (auto ints = j.find("ints"); ints != j.end() && ints->is_object())
    for (auto& [k, v] : ints->items()) {
      if (v.is_number_integer() && v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
        into.ints[k] = v.get<int>();
      else ++dropped;
    }
  else if (ints != j.end()) ++dropped;
  if (auto strings = j.find("strings"); strings != j.end() && strings->is_object())
    for (auto& [k, v] : strings->items()) {
      if (v.is_string()) into.strings[k] = v.get<std::string>();
      else ++dropped;
    }
  else if (strings != j.end()) ++dropped;
  return dropped;
}

namespace {

// A cursor over damaged text that reads one JSON token at a time and never throws.
class Salvager {
 public:
  explicit Salvager(const std::string& text) : text_(text) {}

  int run(PrefsValues& into) {
    int kept = 0;
    // Each section's key, wherever it is; entries follow up to its closing brace or the end.
    for (size_t at = 0; at < text_.size(); ++at) {
      if (text_[at] != '"') continue;
      pos_ = at;
      const auto name = string();
      if (!name || (*name != "ints" && *name != "strings")) {
        at = std::max(at, pos_ - 1);
        continue;
      }
      if (!expect(':') || !expect('{')) continue;
      kept += section(*name == "ints", into);
      at = pos_ - 1;
    }
    return kept;
  }

 private:
  int section(bool ints, PrefsValues& into) {
    int kept = 0;
    while (pos_ < text_.size()) {
      skipSpace();
      if (pos_ < text_.size() && text_[pos_] == '}') {
        ++pos_;
        break;
      }
      const auto key = string();
      bool ok = key && expect(':');
      std::optional<int> number;
      std::optional<std::string> text;
      if (ok) ok = ints ? (number = integer()).has_value() : (text = string()).has_value();
      skipSpace();
      // Kept only when the entry ends where an entry ends: "1e30" is not the 1 it starts with.
      if (ok && pos_ < text_.size() && (text_[pos_] == ',' || text_[pos_] == '}')) {
        ++kept;
        if (ints) into.ints[*key] = *number;
        else into.strings[*key] = *text;
        if (text_[pos_++] == '}') break;
        continue;
      }
      if (!skipEntry()) break;
    }
    return kept;
  }

  void skipSpace() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }
  bool expect(char c) {
    skipSpace();
    if (pos_ >= text_.size() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  // A JSON string at the cursor (escapes and UTF-8 checked by the JSON reader), past its end quote.
  std::optional<std::string> string() {
    skipSpace();
    if (pos_ >= text_.size() || text_[pos_] != '"') return std::nullopt;
    size_t end = pos_ + 1;
    while (end < text_.size() && text_[end] != '"' && text_[end] != '\n') end += text_[end] == '\\' ? 2 : 1;
    if (end >= text_.size() || text_[end] != '"') {
      pos_ = std::min(end, text_.size());
      return std::nullopt;
    }
    const std::string quoted = text_.substr(pos_, end + 1 - pos_);
    pos_ = end + 1;
    const auto j = nlohmann::json::parse(quoted, nullptr, false);
    if (j.is_discarded() || !j.is_string()) return std::nullopt;
    return j.get<std::string>();
  }
  std::optional<int> integer() {
    skipSpace();
    size_t end = pos_;
    while (end < text_.size() && std::strchr("0123456789+-.eE", text_[end]) && text_[end] != '\0') ++end;
    const std::string digits = text_.substr(pos_, end - pos_);
    pos_ = end;
    const auto j = nlohmann::json::parse(digits, nullptr, false);
    if (j.is_discarded() || !j.is_number_integer() || j < std::numeric_limits<int>::min() ||
        j > std::numeric_limits<int>::max())
      return std::nullopt;
    return j.get<int>();
  }
  // Past a damaged entry: to the next comma or line end outside a string, or the section's end.
  // False when the section ends here.
  bool skipEntry() {
    bool quoted = false;
    for (; pos_ < text_.size(); ++pos_) {
      const char c = text_[pos_];
      if (quoted) {
        if (c == '\\') ++pos_;
        else if (c == '"' || c == '\n') quoted = false;
        continue;
      }
      if (c == '"') quoted = true;
      else if (c == ',' || c == '\n') {
        ++pos_;
        return true;
      } else if (c == '}') {
        ++pos_;
        return false;
      }
    }
    return false;
  }

  const std::string& text_;
  size_t pos_ = 0;
};

}  // namespace

int salvagePrefsText(const std::string& text, PrefsValues& into) { return Salvager(text).run(into); }

std::string writePrefsText(const PrefsValues& values) {
  const nlohmann::json j{{"ints", values.ints}, {"strings", values.strings}};
  return j.dump(1) + "\n";
}

}  // namespace eng
