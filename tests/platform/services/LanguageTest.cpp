/*
 * Checks how a language is chosen and how texts show in it. Language::match and Language::format
 * are tried alone, then a headless engine is started with given system languages and a translated
 * text is read back from a label. The tests show the order of choice: the forced language, the
 * stored setting, the system's languages, then English, with a code that is not carried passed
 * over. The stored setting outlives a restart within a test.
 */
#include "platform/services/Language.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"
#include "support/TraceFile.h"

using eng::Language;

namespace {

const std::vector<std::string> kAvailable = {"en", "es", "fr", "de", "pt_BR", "it", "pl", "tr", "ru", "zh_CN"};

// The order of the wanted list comes first, the closeness of the match second: with en_GB before
// fr, plain en wins although fr would match exactly.
TEST(LanguageMatchTest, TheFirstWantedLanguageCarriedWinsByCountryThenByLanguage) {
  struct Case {
    std::vector<std::string> wanted;
    std::optional<std::string> chosen;
  };
  const Case cases[] = {
      {{"de"}, "de"},
      {{"de_AT"}, "de"},           // the language without the country
      {{"pt-PT"}, "pt_BR"},        // the only one of the language
      {{"pt_br.UTF-8"}, "pt_BR"},  // any common spelling
      {{"zh-Hans-CN"}, "zh_CN"},
      {{"ja", "tr"}, "tr"},  // the first of the wanted that is carried
      {{"en_GB", "fr"}, "en"},
      {{"ja", "ko"}, std::nullopt},
      {{"", "C", "POSIX"}, std::nullopt},
  };
  for (const Case& c : cases) {
    std::string wanted;
    for (const auto& w : c.wanted) wanted += w + " ";
    EXPECT_EQ(Language::match(c.wanted, kAvailable), c.chosen) << wanted;
  }
  // Without the exact country, the plain language beats another country's variant, even one listed
  // earlier.
  EXPECT_EQ(Language::match({"pt_PT"}, {"en", "pt_BR", "pt"}), "pt");
  EXPECT_EQ(Language::match({"pt_PT"}, {"en", "pt_BR", "pt_PT"}), "pt_PT");
}

TEST(LanguageFormatTest, PlacesTakeTheWordsInOrderOrByNumber) {
  EXPECT_EQ(Language::format("%1$s, %2$s, %3$s", {"a", "b", "c"}), "a, b, c");
  EXPECT_EQ(Language::format("%3$s-%1$s-%2$s", {"a", "b", "c"}), "c-a-b");
  // Words are put in as text even at %d, and %% becomes a single percent sign.
  EXPECT_EQ(Language::format("Copied: %s (%d%%)", {"x", "5"}), "Copied: x (5%)");
  // Places left without a word become empty, so both spaces between them stay.
  EXPECT_EQ(Language::format("%s %s %s", {"only"}), "only  ");
  EXPECT_EQ(Language::format("50% off, %q", {"x"}), "50% off, %q");
  EXPECT_EQ(Language::format("trailing %", {}), "trailing %");
}

// The built resources' languages on a headless engine, the system's languages as each test says.
class LanguageTest : public EngineTest {
 protected:
  // Starts a fresh engine and a fresh label; a second call in one test replaces both, so ad must
  // be read again only after it returns.
  void start(std::vector<std::string> system = {}, std::string forced = "") {
    eng::EngineOptions options;
    options.systemLanguages = std::move(system);
    options.language = std::move(forced);
    startEngine(options);
    engine->setDrawing(false);
    ad = makeUi("Mark", makeCanvas())->AddComponent<eng::Text>();
    ad->text = "Ad";
  }
  // The codes of the trace's language entries, in order, one for each choice that was reported.
  std::vector<std::string> chosen() const {
    std::vector<std::string> codes;
    for (const auto& e : trace::only(trace::read(dir / "trace.jsonl"), "language")) codes.push_back(e["code"]);
    return codes;
  }
  eng::Text* ad = nullptr;
};

TEST_F(LanguageTest, TheSystemsLanguageShowsUntilTheStoredSettingChoosesAnotherAtTheNextFrame) {
  start({"ja_JP", "ru_RU"});
  EXPECT_EQ(engine->language().code(), "ru");
  EXPECT_EQ(ad->shown(), "Реклама");
  engine->prefs().SetString(Language::kPrefKey, "pl");
  // The setting is stored but takes effect only in the next step, so the old text still shows
  // here.
  EXPECT_EQ(ad->shown(), "Реклама");
  step();
  EXPECT_EQ(ad->shown(), "Reklama");
  engine->prefs().SetString(Language::kPrefKey, "");  // empty: the system's again
  step();
  EXPECT_EQ(ad->shown(), "Реклама");
  engine->prefs().SetString(Language::kPrefKey, "xx");  // a language no longer carried
  step();
  EXPECT_EQ(ad->shown(), "Реклама");
  // Four languages were asked for, but xx falls back to the Russian already in use and adds no
  // entry.
  EXPECT_EQ(chosen(), (std::vector<std::string>{"ru", "pl", "ru"}));
  // A text without a translation shows its English.
  ad->text = "Not a translated text";
  EXPECT_EQ(ad->shown(), "Not a translated text");
}

TEST_F(LanguageTest, EnglishWhenNothingFitsAndTheCommandLineBeatsTheStoredSetting) {
  start({"ja_JP"});
  EXPECT_EQ(engine->language().code(), "en");
  EXPECT_EQ(chosen(), std::vector<std::string>{"en"});  // English is said as any other choice
  EXPECT_EQ(ad->shown(), "Ad");
  engine->prefs().SetString(Language::kPrefKey, "de");
  // The stored de is still there, yet the forced zh-CN wins, and the step below does not bring de
  // back.
  start({"ja_JP"}, "zh-CN");
  EXPECT_EQ(ad->shown(), "广告");
  step();
  EXPECT_EQ(engine->language().code(), "zh_CN");
  // A forced language that is not carried is passed over with a warning, and the stored de from
  // before the restart applies.
  start({}, "xx");
  EXPECT_EQ(engine->language().code(), "de");
  bool warned = false;  // said while the engine starts, so only the trace has it
  for (const auto& e : trace::only(trace::read(dir / "trace.jsonl"), "log"))
    warned |= e["text"].get<std::string>().find("no texts in the language xx") != std::string::npos;
  EXPECT_TRUE(warned);
}

TEST_F(LanguageTest, EveryLanguageCarriedLoadsAndTranslates) {
  start();
  ASSERT_EQ(engine->language().available().size(), kAvailable.size());
  for (const std::string& code : engine->language().available()) {
    engine->prefs().SetString(Language::kPrefKey, code);
    step();
    EXPECT_EQ(engine->language().code(), code);
    // English is left out because its text is the key itself.
    if (code != "en") {
      EXPECT_NE(ad->shown(), "Ad") << code;
    }
  }
  EXPECT_TRUE(logged(eng::Log::Level::Error).empty());
}

}  // namespace
