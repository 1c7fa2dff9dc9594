/*
 * Checks that a plural rule is read from a catalog header and turns a count into the index of a
 * form. Good rules are tried with counts at their edges; bad ones must report read() as false and
 * fall back to the English rule.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/PluralRule.h"

using eng::PluralRule;

namespace {

PluralRule rule(const std::string& forms) {
  return PluralRule::fromHeader("Language: x\nPlural-Forms: " + forms + "\n");
}

constexpr const char* kRussian =
    "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);";
// Differs from the Russian rule in its first condition: only 1 itself takes form 0, so 21 gives
// form 2 here and form 0 there.
constexpr const char* kPolish =
    "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);";

}  // namespace

TEST(PluralRuleTest, EachLanguagesRuleGivesItsFormForACount) {
  struct Case {
    const char* forms;
    std::vector<std::pair<unsigned long, int>> counts;
  };
  const Case cases[] = {
      {kRussian,
       {{1, 0}, {21, 0}, {11, 2}, {2, 1}, {4, 1}, {22, 1}, {12, 2}, {14, 2}, {5, 2}, {0, 2}, {111, 2}, {101, 0}}},
      {kPolish, {{1, 0}, {21, 2}, {2, 1}, {24, 1}, {12, 2}, {5, 2}, {0, 2}}},
      {"nplurals=2; plural=(n > 1);", {{0, 0}, {1, 0}, {2, 1}}},
      {"nplurals=2; plural=n != 1;", {{0, 1}, {1, 0}, {2, 1}}},
      {"nplurals=1; plural=0;", {{0, 0}, {1, 0}, {7, 0}}},
      {"nplurals=2; plural=!(n<=1);", {{1, 0}, {3, 1}}},
  };
  for (const Case& c : cases) {
    const PluralRule r = rule(c.forms);
    EXPECT_TRUE(r.read()) << c.forms;
    // For example, 111 in Russian ends in 1 but has n%100 == 11, so it falls through to form 2,
    // while 101 takes form 0.
    for (const auto& [n, form] : c.counts) EXPECT_EQ(r.form(n), form) << c.forms << " n=" << n;
  }
}

TEST(PluralRuleTest, ARuleThatDoesNotReadOrGivesAMissingFormIsEnglishs) {
  // Some of these do parse but cannot be used: n % 0 divides by zero, and plural=n with two forms
  // would give form 5 for a count of 5.
  for (const char* forms : {"nplurals=2; plural=(n > ;", "nplurals=2; plural=n % 0;", "nplurals=2; plural=n;",
                            "nplurals=INTEGER; plural=EXPRESSION;", "nplurals=3; plural=(n==1 ? 0 : 1) x;", ""}) {
    const PluralRule r = rule(forms);
    EXPECT_FALSE(r.read()) << forms;
    EXPECT_EQ(r.form(1), 0) << forms;
    EXPECT_EQ(r.form(5), 1) << forms;
  }
}
