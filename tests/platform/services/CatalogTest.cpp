/*
 * Checks the catalog reader against real .mo bytes: a .po text is written to a temporary folder,
 * compiled by msgfmt, read back and given to Catalog::parse. One test looks up texts and plural
 * forms in both byte orders, the other damages the bytes and expects a refusal with a reason. The
 * tests need msgfmt on the path.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/services/Catalog.h"

using eng::Catalog;

namespace {

namespace fs = std::filesystem;

// A catalog compiled by the translators' own tool from this .po text.
class CatalogTest : public ::testing::Test {
 protected:
  std::string compile(const std::string& po, const char* endianness = "little") {
    // The process id keeps test processes running side by side out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("catalog-test-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The unnamed stream closes at the end of this statement, so the whole text is on disk before
    // msgfmt reads it.
    std::ofstream(dir / "x.po") << po;
    const std::string command = "msgfmt --endianness=" + std::string(endianness) + " -o '" + (dir / "x.mo").string() +
                                "' '" + (dir / "x.po").string() + "'";
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(dir / "x.mo", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    fs::remove_all(dir);
    return bytes.str();
  }
  static constexpr const char* kPo = R"(msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Plural-Forms: nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\n"

msgid "Ad"
msgstr "Реклама"

msgctxt "number word"
msgid "one"
msgstr "один"

msgid "one"
msgstr "одна"

msgid "Not yet"
msgstr ""

#, fuzzy
msgid "Changed"
msgstr "Старое"

msgid "%d minute"
msgid_plural "%d minutes"
msgstr[0] "%d минута"
msgstr[1] "%d минуты"
msgstr[2] "%d минут"
)";
};

TEST_F(CatalogTest, FindsTextsByTheirEnglishInTheirContextAndCountsByTheRule) {
  for (const char* endianness : {"little", "big"}) {
    std::string why;
    auto c = Catalog::parse(compile(kPo, endianness), why);
    ASSERT_TRUE(c) << endianness << ": " << why;
    // Stops the test on a null result, which the next line would dereference.
    ASSERT_NE(c->find({}, "Ad"), nullptr);
    EXPECT_EQ(*c->find({}, "Ad"), "Реклама");
    EXPECT_EQ(*c->find("number word", "one"), "один");
    EXPECT_EQ(*c->find({}, "one"), "одна");
    // Untranslated and fuzzy texts are not in the catalog: they show in English.
    EXPECT_EQ(c->find({}, "Not yet"), nullptr);
    EXPECT_EQ(c->find({}, "Changed"), nullptr);
    EXPECT_EQ(c->find("other", "Ad"), nullptr);
    EXPECT_EQ(c->findPlural({}, "%d minute", 1), "%d минута");
    EXPECT_EQ(c->findPlural({}, "%d minute", 3), "%d минуты");
    // 11 ends in 1, but the rule excludes n%100 == 11 and its last digit is not 2 to 4, so it
    // takes form 2; 21 passes the first condition and takes form 0.
    EXPECT_EQ(c->findPlural({}, "%d minute", 11), "%d минут");
    EXPECT_EQ(c->findPlural({}, "%d minute", 21), "%d минута");
    EXPECT_EQ(c->findPlural({}, "gone", 2), "");
  }
}

TEST_F(CatalogTest, BytesThatAreNotAWholeCatalogAreRefusedWithAReason) {
  const std::string whole = compile(kPo);
  // Twelve bytes hold the magic number, the revision and the string count, and end before the
  // table offsets.
  std::vector<std::string> damaged = {"", "not a catalog at all", whole.substr(0, 12),
                                      whole.substr(0, whole.size() / 2)};
  std::string wrongRevision = whole;
  // The revision is the 32-bit number at bytes 4 to 7 with its major part in the upper half, so in
  // this little-endian file byte 6 set to 1 makes it major 1, minor 0.
  wrongRevision[6] = 1;  // a major revision this reader does not know
  damaged.push_back(wrongRevision);
  for (const std::string& bytes : damaged) {
    std::string why;
    EXPECT_FALSE(Catalog::parse(bytes, why)) << bytes.size() << " bytes";
    EXPECT_FALSE(why.empty());
  }
}

}  // namespace
