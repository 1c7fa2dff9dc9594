#pragma once
#include <string>

namespace eng {

// The plural rule of a gettext catalog's `Plural-Forms` header ("nplurals=3; plural=(n==1 ? 0 : ...);"):
// which of a text's forms goes with a count. A rule that does not read is English's.
class PluralRule {
 public:
  PluralRule() = default;
  // `header`: the catalog's whole header entry; the rule is taken from its Plural-Forms line.
  static PluralRule fromHeader(const std::string& header);
  // The form for the count n, 0 .. forms() - 1.
  int form(unsigned long n) const;
  bool read() const { return read_; }  // false: the header had no rule that reads

 private:
  std::string expression_ = "n != 1";
  int forms_ = 2;
  bool read_ = false;
};

}  // namespace eng
