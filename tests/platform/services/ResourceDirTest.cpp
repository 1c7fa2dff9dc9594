#include <gtest/gtest.h>

#include <fstream>

#include "platform/services/ResourceDir.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;

class ResourceDirTest : public EngineTest {};

TEST_F(ResourceDirTest, AnInstalledProgramTakesTheResourcesBesideItElseTheBuildsOwn) {
  // <root>/usr/bin/sizzle with <root>/usr/share/sizzle/resources/settings.json, as a package unpacks.
  const fs::path installed = dir / "usr";
  fs::create_directories(installed / "bin");
  fs::create_directories(installed / "share/sizzle/resources");
  std::ofstream(installed / "share/sizzle/resources/settings.json") << "{}";
  // A folder of that name without the game's settings is not the game's.
  fs::create_directories(dir / "other/bin");
  fs::create_directories(dir / "other/share/sizzle/resources");

  struct Case {
    std::string programDir, want;
  };
  const std::string build = "/the/build/resources";
  const std::vector<Case> cases = {
      {(installed / "bin").string(), (installed / "share/sizzle/resources").string()},
      {(installed / "bin/").string(), (installed / "share/sizzle/resources").string()},  // as SDL reports it
      {(dir / "other/bin").string(), build},
      {(dir / "nowhere").string(), build},
      {"", build},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::resourceDirFor(c.programDir, build), c.want) << c.programDir;
}
