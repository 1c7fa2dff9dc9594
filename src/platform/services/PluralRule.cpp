/*
 * Reads the plural rule out of a gettext catalog's header and works out which form a count takes.
 * The header's expression is tried on the counts 0 to 200 before it is accepted; otherwise the
 * default rule stands. The expression is kept as text and evaluated while it is parsed, by a
 * recursive descent with one method per precedence level, from the ternary down to numbers and
 * brackets. An empty optional means the text does not read, and each level passes it up at once.
 */
#include "platform/services/PluralRule.h"

#include <cctype>
#include <optional>

namespace eng {
namespace {

// The C subset plural rules are written in: n, numbers, ! * / % + - < > <= >= == != && || ?: and brackets.
// Each call reads the expression afresh; rules are a few dozen characters and asked once per text shown.
class Reader {
 public:
  Reader(const std::string& text, unsigned long n) : s_(text), n_(n) {}
  // Text left over after a full expression fails the whole, so "n 1" does not read as n. The
  // cursor is not rewound, so a Reader serves one call.
  std::optional<unsigned long> whole() {
    auto v = ternary();
    skip();
    if (!v || pos_ != s_.size()) return std::nullopt;
    return v;
  }

 private:
  using V = std::optional<unsigned long>;
  void skip() {
    while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
  }
  bool eat(const char* op) {
    skip();
    const std::string o(op);
    if (s_.compare(pos_, o.size(), o) != 0) return false;
    // "<", ">" and "!" must not take the start of "<=", ">=" and "!=".
    if (o.size() == 1 && (o == "<" || o == ">" || o == "!") && pos_ + 1 < s_.size() && s_[pos_ + 1] == '=')
      return false;
    pos_ += o.size();
    return true;
  }
  // Both branches are read whichever is chosen, because the cursor has to pass the text of each.
  // The recursion on the right makes chains work: in "n==1 ? 0 : n==2 ? 1 : 2" a count of 2 takes
  // the inner ternary and gives 1.
  V ternary() {
    V c = orOf();
    if (!c || !eat("?")) return c;
    V a = ternary();
    if (!a || !eat(":")) return std::nullopt;
    V b = ternary();
    if (!b) return std::nullopt;
    return *c ? a : b;
  }
  V orOf() {
    V v = andOf();
    while (v && eat("||")) {
      V r = andOf();
      if (!r) return std::nullopt;
      v = (*v || *r) ? 1 : 0;
    }
    return v;
  }
  V andOf() {
    V v = equality();
    while (v && eat("&&")) {
      V r = equality();
      if (!r) return std::nullopt;
      v = (*v && *r) ? 1 : 0;
    }
    return v;
  }
  V equality() {
    V v = relation();
    while (v) {
      bool eq = eat("==");
      if (!eq && !eat("!=")) break;
      V r = relation();
      if (!r) return std::nullopt;
      // For "!=" eq is false, so the result is 1 when the sides differ: 3 != 1 gives (false ==
      // false), which is 1.
      v = ((*v == *r) == eq) ? 1 : 0;
    }
    return v;
  }
  V relation() {
    V v = sum();
    while (v) {
      int op = eat("<=") ? 1 : eat(">=") ? 2 : eat("<") ? 3 : eat(">") ? 4 : 0;
      if (!op) break;
      V r = sum();
      if (!r) return std::nullopt;
      v = (op == 1 ? *v <= *r : op == 2 ? *v >= *r : op == 3 ? *v < *r : *v > *r) ? 1 : 0;
    }
    return v;
  }
  V sum() {
    V v = product();
    while (v) {
      bool plus = eat("+");
      if (!plus && !eat("-")) break;
      V r = product();
      if (!r) return std::nullopt;
      // Unsigned, so n-1 at n = 0 wraps to the largest value; used as a form, that fails the
      // callers' range check.
      v = plus ? *v + *r : *v - *r;
    }
    return v;
  }
  V product() {
    V v = unary();
    while (v) {
      int op = eat("*") ? 1 : eat("/") ? 2 : eat("%") ? 3 : 0;
      if (!op) break;
      V r = unary();
      if (!r) return std::nullopt;
      if (op != 1 && *r == 0) return std::nullopt;  // a rule that divides by zero is no rule
      v = op == 1 ? *v * *r : op == 2 ? *v / *r : *v % *r;
    }
    return v;
  }
  V unary() {
    if (eat("!")) {
      V v = unary();
      return v ? V(*v ? 0 : 1) : std::nullopt;
    }
    if (eat("(")) {
      V v = ternary();
      return v && eat(")") ? v : std::nullopt;
    }
    skip();
    if (pos_ < s_.size() && s_[pos_] == 'n') {
      ++pos_;
      return n_;
    }
    if (pos_ >= s_.size() || !std::isdigit(static_cast<unsigned char>(s_[pos_]))) return std::nullopt;
    unsigned long v = 0;
    while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) v = v * 10 + (s_[pos_++] - '0');
    return v;
  }

  const std::string& s_;
  unsigned long n_;
  size_t pos_ = 0;
};

// The text between `key` and the next semicolon or the line's end, empty when the key is absent.
// Searching for "plural=" cannot stop inside "nplurals=", where an s stands before the equals
// sign.
std::string after(const std::string& line, const std::string& key) {
  const size_t at = line.find(key);
  if (at == std::string::npos) return {};
  const size_t from = at + key.size(), end = line.find(';', from);
  return line.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

}  // namespace

PluralRule PluralRule::fromHeader(const std::string& header) {
  PluralRule rule;
  const size_t at = header.find("Plural-Forms:");
  if (at == std::string::npos) return rule;
  const std::string line = header.substr(at, header.find('\n', at) - at);
  const std::string count = after(line, "nplurals="), expression = after(line, "plural=");
  int forms = 0;
  for (char c : count)
    if (std::isdigit(static_cast<unsigned char>(c))) forms = forms * 10 + (c - '0');
    else if (!std::isspace(static_cast<unsigned char>(c))) return rule;
  if (forms < 1 || forms > 6 || expression.empty()) return rule;
  // Every count up to a few hundred must give a form the catalog has, or the rule is not trusted.
  PluralRule candidate;
  candidate.expression_ = expression;
  candidate.forms_ = forms;
  for (unsigned long n = 0; n <= 200; ++n) {
    auto v = Reader(expression, n).whole();
    if (!v || *v >= static_cast<unsigned long>(forms)) return rule;
  }
  candidate.read_ = true;
  return candidate;
}

int PluralRule::form(unsigned long n) const {
  auto v = Reader(expression_, n).whole();
  // Counts above 200 were not tried beforehand, so a result out of range falls back to the English
  // choice, held to form 0 when there is only one.
  return v && *v < static_cast<unsigned long>(forms_) ? static_cast<int>(*v) : (n != 1 && forms_ > 1 ? 1 : 0);
}

}  // namespace eng
