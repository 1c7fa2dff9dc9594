/*
 * Writes a small resource tree to disk before the test, then looks names up in it twice: first in
 * the loaded alias table alone, then through Resources, which has to find a real file behind the
 * aliased name. One alias file is malformed, so the same load also shows that a bad table is
 * logged while the good one keeps working.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/services/ResourceAliases.h"
#include "platform/services/Resources.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;

// A folder of resources with two alias files, one of them broken.
class ResourceAliasesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = dir / "res";
    fs::create_directories(root / "Aliases");
    fs::create_directories(root / "Art/Mince/Mixing");
    fs::create_directories(root / "Art/Buns");
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // next line. A single byte is enough, as hasSprite is expected to answer from the file's
    // presence without decoding it.
    std::ofstream(root / "Art/Mince/Mixing/2.png") << "x";
    std::ofstream(root / "Art/Buns/1 Top.png") << "x";
    std::ofstream(root / "Aliases/a.json") << R"({"GameImages/Burger/Mixing Animation/": "Art/Mince/Mixing/",
                                                 "GameImages/Burger/": "Art/", "GameImages/Burger/Buns/": "Art/Buns/"})";
    std::ofstream(root / "Aliases/broken.json") << R"({"X/": 3})";
  }
  fs::path root;
};

TEST_F(ResourceAliasesTest, TheLongestPrefixNamesTheFileAndABrokenTableIsReported) {
  const eng::ResourceAliases aliases = eng::ResourceAliases::load((root / "Aliases").string());
  EXPECT_TRUE(loggedContaining(eng::Log::Level::Error, "broken.json: the alias of \"X/\" is not a string"));
  struct Case {
    const char* path;
    std::optional<std::string> resolved;
  };
  // The first path matches two keys: "GameImages/Burger/" alone would give "Art/Mixing
  // Animation/2", so the longer key has to win. A path with no matching key yields nullopt, not
  // the path unchanged.
  for (const Case& c :
       {Case{"GameImages/Burger/Mixing Animation/2", "Art/Mince/Mixing/2"},
        Case{"GameImages/Burger/Buns/1 Top", "Art/Buns/1 Top"}, Case{"GameImages/Burger/Plate", "Art/Plate"},
        Case{"GameImages/Pizza/1", std::nullopt}, Case{"Art/Buns/1 Top", std::nullopt}})
    EXPECT_EQ(aliases.resolve(c.path), c.resolved) << c.path;

  const eng::Resources resources(root.string());
  EXPECT_TRUE(resources.hasSprite("GameImages/Burger/Mixing Animation/2"));
  EXPECT_TRUE(resources.hasSprite("Art/Buns/1 Top"));  // the own name still works
  // The alias matches and leads to "Art/Mince/Mixing/7", but no such file was written.
  EXPECT_FALSE(resources.hasSprite("GameImages/Burger/Mixing Animation/7"));
}
