/*
 * Checks folder creation and whole-file writing against real files below the fixture's `dir`. Each
 * outcome is looked at from up to three sides: the returned bool, what is on the disk, and what
 * was logged or traced. writeFile is handed the running engine's trace, so the tests that write
 * need the fixture's engine alive.
 */
#include <fstream>
#include <iterator>

#include "platform/files/FileSystem.h"
#include "support/EngineTest.h"
#include "support/TraceFile.h"

using namespace eng;
namespace fs = std::filesystem;

class FileSystemTest : public EngineTest {
 protected:
  // Binary mode and the iterator pair keep every byte, zeros included; a file that cannot be
  // opened reads as an empty string.
  static std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

TEST_F(FileSystemTest, CreatesNestedFoldersAndKnowsFoldersFromFiles) {
  const fs::path nested = dir / "a" / "b" / "c";
  EXPECT_FALSE(FileSystem::isDirectory(nested.string()));
  EXPECT_TRUE(FileSystem::createDirectories(nested.string()));
  EXPECT_TRUE(FileSystem::isDirectory(nested.string()));
  EXPECT_TRUE(FileSystem::createDirectories(nested.string()));  // already there
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // next check.
  std::ofstream(dir / "file") << "x";
  EXPECT_FALSE(FileSystem::isDirectory((dir / "file").string()));
  EXPECT_FALSE(FileSystem::isDirectory(""));
  EXPECT_TRUE(logged(Log::Level::Error).empty());
}

TEST_F(FileSystemTest, WritesAllBytesReplacingAnOldFile) {
  const fs::path file = dir / "out.bin";
  EXPECT_TRUE(FileSystem::writeFile(file.string(), {'o', 'l', 'd', ' ', 'l', 'o', 'n', 'g'}, engine->trace()));
  EXPECT_TRUE(FileSystem::writeFile(file.string(), {0xFF, 0xD8, 0x00, 0x01}, engine->trace()));
  // The length 4 is needed: without it the string would end at the zero byte, after two bytes. The
  // old content had eight bytes, so a leftover tail would show too.
  EXPECT_EQ(read(file), std::string("\xFF\xD8\x00\x01", 4));
}

TEST_F(FileSystemTest, FailuresLogOneLineNamingThePathAndTheReason) {
  // A plain file used as a parent folder gives "Not a directory", while an absent parent gives "No
  // such file or directory".
  std::ofstream(dir / "file") << "x";
  const struct {
    bool folder;
    fs::path path;
    const char* reason;
  } cases[] = {{true, dir / "file" / "sub", ": Not a directory"},
               {false, dir / "missing" / "x.png", ": No such file or directory"},
               {false, dir / "file" / "x.png", ": Not a directory"}};
  for (const auto& c : cases) {
    // Emptied for each case, so the single error counted below belongs to this path.
    logLines.clear();
    const bool ok = c.folder ? FileSystem::createDirectories(c.path.string())
                             : FileSystem::writeFile(c.path.string(), {1, 2, 3}, engine->trace());
    EXPECT_FALSE(ok) << c.path;
    const auto errors = logged(Log::Level::Error);
    ASSERT_EQ(errors.size(), 1u) << c.path;
    EXPECT_NE(errors[0].find(c.path.string() + c.reason), std::string::npos) << errors[0];
    EXPECT_FALSE(fs::exists(c.path));
  }
}

TEST_F(FileSystemTest, AWrittenFileIsTracedWithItsBytesAndAFailedOneIsNot) {
  const fs::path file = dir / "shot.png";
  EXPECT_TRUE(FileSystem::writeFile(file.string(), {1, 2, 3, 4, 5}, engine->trace()));
  EXPECT_FALSE(FileSystem::writeFile((dir / "missing" / "x.png").string(), {1, 2, 3}, engine->trace()));
  // Read while the engine still runs, so the record must already be on the disk. A record for the
  // failed write would make the count two.
  const auto files = trace::only(trace::read(dir / "trace.jsonl"), "file");
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0]["path"], file.string());
  EXPECT_EQ(files[0]["bytes"], 5);
}
