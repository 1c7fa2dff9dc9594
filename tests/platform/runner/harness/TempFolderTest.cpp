#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/runner/harness/TempFolder.h"

namespace {

// A TMPDIR that names a missing or relative folder never puts the run's folder in the working
// folder: the system's temporary folder stands in.
TEST(TempFolderTest, AMissingOrRelativeTmpdirFallsBackToTheSystemsFolder) {
  const char* old = std::getenv("TMPDIR");
  const std::optional<std::string> kept = old ? std::optional<std::string>(old) : std::nullopt;
  for (const char* tmpdir : {"/nonexistent-sizzle-folder", "relative-tmp"}) {
    SCOPED_TRACE(tmpdir);
    setenv("TMPDIR", tmpdir, 1);
    std::filesystem::path made;
    {
      eng::TempFolder folder("sizzle-test-", eng::TempFolder::Keep::Nothing);
      made = folder.path();
      ASSERT_FALSE(made.empty());
      EXPECT_TRUE(made.is_absolute()) << made;
      EXPECT_EQ(made.parent_path(), std::filesystem::path(P_tmpdir)) << made;
      EXPECT_TRUE(std::filesystem::is_directory(made));
    }
    EXPECT_FALSE(std::filesystem::exists(made));
  }
  if (kept) setenv("TMPDIR", kept->c_str(), 1);
  else unsetenv("TMPDIR");
}

}  // namespace
