#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "platform/services/Prefs.h"
#include "platform/services/PrefsText.h"
#include "support/EngineTest.h"
#include "support/TraceFile.h"

using namespace eng;

class PrefsTest : public EngineTest {};

TEST_F(PrefsTest, ValuesSurviveARestartAndDefaultToZeroAndEmpty) {
  const std::string file = (dir / "p" / "settings.json").string();
  {
    Prefs p(file, engine->trace());
    EXPECT_EQ(p.GetInt("Mfx"), 0);
    EXPECT_EQ(p.GetString("Item"), "");
    p.SetInt("Mfx", 1);
    p.SetString("Item", "Steak");
  }
  Prefs again(file, engine->trace());
  EXPECT_EQ(again.GetInt("Mfx"), 1);
  EXPECT_EQ(again.GetString("Item"), "Steak");
  EXPECT_FALSE(std::filesystem::exists(file + ".tmp")) << "the temporary file is renamed over the old one";
}

TEST_F(PrefsTest, EveryChangeIsOnDiskAtOnce) {
  const std::string file = (dir / "settings.json").string();
  Prefs p(file, engine->trace());
  p.SetInt("Steak", 1);
  // A crash now loses nothing: a fresh reader sees the change without any close or flush.
  EXPECT_EQ(Prefs(file, engine->trace()).GetInt("Steak"), 1);
}

// A set that leaves the values as they were (the splash clearing a flag already clear on every
// start) costs no write: neither the file nor its backup is replaced. Any real change still is.
TEST_F(PrefsTest, OnlyAChangeOfValueWritesTheFile) {
  namespace fs = std::filesystem;
  const std::string file = (dir / "settings.json").string();
  const auto inodes = [&file] {
    struct stat a {
    }, b{};
    ::stat(file.c_str(), &a);
    ::stat((file + ".backup").c_str(), &b);
    return std::pair(a.st_ino, b.st_ino);  // a save renames fresh files over both
  };
  struct Case {
    const char* name;
    std::function<void(Prefs&)> change;
    bool writes;
  };
  const std::vector<Case> cases = {
      {"an int set to its value", [](Prefs& p) { p.SetInt("isFromGamePlay", 0); }, false},
      {"a string set to its value", [](Prefs& p) { p.SetString("Item", "Steak"); }, false},
      {"a key not there deleted", [](Prefs& p) { p.DeleteKey("Absent"); }, false},
      {"an int changed", [](Prefs& p) { p.SetInt("isFromGamePlay", 1); }, true},
      {"a string changed", [](Prefs& p) { p.SetString("Item", "Burger"); }, true},
      {"a new key at the default value", [](Prefs& p) { p.SetInt("Mfx", 0); }, true},
      {"a new string key, empty", [](Prefs& p) { p.SetString("Name", ""); }, true},
      {"an int stored under a string's key", [](Prefs& p) { p.SetInt("Item", 0); }, true},
      {"a key there deleted", [](Prefs& p) { p.DeleteKey("Item"); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(file);
    fs::remove(file + ".backup");
    {
      Prefs first(file, engine->trace());
      first.SetInt("isFromGamePlay", 0);
      first.SetString("Item", "Steak");
    }
    Prefs p(file, engine->trace());
    const auto before = inodes();
    c.change(p);
    EXPECT_EQ(inodes() != before, c.writes);
    Prefs again(file, engine->trace());  // what is on disk matches what the game holds either way
    EXPECT_EQ(again.GetInt("isFromGamePlay"), p.GetInt("isFromGamePlay"));
    EXPECT_EQ(again.GetString("Item"), p.GetString("Item"));
    EXPECT_EQ(again.HasKey("Item"), p.HasKey("Item"));
  }
  EXPECT_EQ(trace::only(trace::read(dir / "trace.jsonl"), "pref").size(), 2 * cases.size() + 7)
      << "every value set is traced, a write or not";
}

// A save that failed is not forgotten: setting the same value again writes it once the disk lets it.
TEST_F(PrefsTest, ASetAfterAFailedSaveWritesEvenTheSameValue) {
  namespace fs = std::filesystem;
  const fs::path blocker = dir / "settings";
  std::ofstream(blocker) << "a file where the settings' folder should be";
  const std::string file = (blocker / "settings.json").string();
  Prefs p(file, engine->trace());
  p.SetInt("Mfx", 1);
  EXPECT_TRUE(loggedContaining(Log::Level::Error, "could not write stored settings"));
  fs::remove(blocker);
  p.SetInt("Mfx", 1);
  EXPECT_EQ(Prefs(file, engine->trace()).GetInt("Mfx"), 1);
  EXPECT_TRUE(fs::exists(file + ".backup"));
}

// Text that is no settings at all is read as empty, and the next change replaces it whole.
TEST_F(PrefsTest, ADamagedFileWithNothingReadableIsReadAsEmptyWithALogLine) {
  const std::string file = (dir / "settings.json").string();
  for (const char* damage : {"", "[1,2]", "\x01\x02 garbage"}) {
    logLines.clear();
    std::ofstream(file) << damage;
    Prefs p(file, engine->trace());
    EXPECT_FALSE(p.HasKey("Mfx")) << damage;
    EXPECT_TRUE(loggedContaining(Log::Level::Error, "damaged")) << damage;
    p.SetInt("Sfx", 1);
    EXPECT_EQ(Prefs(file, engine->trace()).GetInt("Sfx"), 1) << "a damaged file is replaced whole by the next change";
  }
}

// One bad byte anywhere costs at most the change being written: every entry that still reads is
// kept, the copy of the last good save fills the rest, and the damaged file is kept under a name
// of its own (the newest few) once its replacement is on disk.
TEST_F(PrefsTest, ADamagedFileKeepsWhatReadsAndTheLastGoodCopyFillsTheRest) {
  namespace fs = std::filesystem;
  const std::string file = (dir / "settings.json").string();
  {
    Prefs p(file, engine->trace());
    p.SetInt("Mfx", 1);
    p.SetInt("PP Accepted", 1);
    p.SetString("Item", "Steak");
    p.SetInt("Steak", 1);
  }
  // The change being written when the damage came: Steak 2, which only the damaged file holds.
  PrefsValues newest;
  newest.ints = {{"Mfx", 1}, {"PP Accepted", 1}, {"Steak", 2}};
  newest.strings = {{"Item", "Steak"}};
  const std::string good = writePrefsText(newest);
  auto replaced = [&good](const std::string& from, const std::string& to) {
    std::string t = good;
    t.replace(t.find(from), from.size(), to);
    return t;
  };
  const std::string deep = std::string(600, '[') + std::string(600, ']');
  struct Case {
    const char* name;
    std::string text;
    int steak;  // what the damaged file's newest entry reads as
  };
  const std::vector<Case> cases = {
      {"cut short", good.substr(0, good.find("\"strings\"") + 14), 2},
      {"a number too large", replaced("\"Mfx\": 1", "\"Mfx\": 1e400"), 2},
      {"nesting past the limit", replaced("\"Mfx\": 1", "\"Mfx\": " + deep), 2},
      {"a NUL", replaced("\"Steak\"", std::string("\"St\0eak\"", 8)), 1},
      {"bad UTF-8", replaced("\"Item\": \"Steak\"", "\"Item\": \"St\xff\xfe\""), 2},
      {"a stray byte", "\x01" + good, 2},
      {"empty", "", 1},
  };
  std::set<std::string> copies;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    { std::ofstream(file, std::ios::binary) << c.text; }
    Prefs p(file, engine->trace());
    EXPECT_EQ(p.GetInt("Mfx"), 1);
    EXPECT_EQ(p.GetInt("PP Accepted"), 1);
    EXPECT_EQ(p.GetString("Item"), "Steak");
    EXPECT_EQ(p.GetInt("Steak"), c.steak);
    p.SetInt("Steak", 1);  // the next set, even of the value read: a clean file again, the damaged one kept aside
    Prefs again(file, engine->trace());
    EXPECT_EQ(again.GetInt("Mfx"), 1);
    EXPECT_EQ(again.GetString("Item"), "Steak");
    for (const auto& e : fs::directory_iterator(dir)) {
      const std::string name = e.path().filename().string();
      if (name.rfind("settings.json.damaged-", 0) != 0 || copies.count(name)) continue;
      std::ifstream in(e.path(), std::ios::binary);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.text);
      copies.insert(name);
    }
  }
  EXPECT_EQ(copies.size(), cases.size()) << "each damage kept under a name of its own";
  size_t left = 0;
  for (const auto& e : fs::directory_iterator(dir))
    left += e.path().filename().string().rfind("settings.json.damaged-", 0) == 0;
  EXPECT_EQ(left, 3u) << "only the newest few damaged copies are kept";
}

TEST_F(PrefsTest, EveryValueSetIsTracedWithItsKindAndADeletionIsNot) {
  Prefs p((dir / "settings.json").string(), engine->trace());
  p.SetInt("Sfx", 1);
  p.SetString("Item", "Steak");
  p.DeleteKey("Sfx");
  const auto prefs = trace::only(trace::read(dir / "trace.jsonl"), "pref");
  ASSERT_EQ(prefs.size(), 2u);
  EXPECT_EQ(prefs[0]["key"], "Sfx");
  EXPECT_EQ(prefs[0]["value"], 1);
  EXPECT_EQ(prefs[1]["key"], "Item");
  EXPECT_EQ(prefs[1]["value"], "Steak");
}

// One bad value costs only itself: the keys that read cleanly stay.
TEST_F(PrefsTest, ABadValueDropsOnlyItself) {
  const std::string file = (dir / "settings.json").string();
  std::ofstream(file) << R"({"ints": {"Steak": 1, "PP Accepted": 1, "big": 1e30, "half": 1.9, "word": "x",
                                           "huge": 3000000000}, "strings": {"Item": "Burger", "n": 3}})";
  Prefs p(file, engine->trace());
  EXPECT_EQ(p.GetInt("Steak"), 1);
  EXPECT_EQ(p.GetInt("PP Accepted"), 1);
  EXPECT_EQ(p.GetString("Item"), "Burger");
  for (const char* gone : {"big", "half", "word", "huge", "n"}) EXPECT_FALSE(p.HasKey(gone)) << gone;
  EXPECT_EQ(logged(Log::Level::Error).size(), 1u);
  p.SetInt("Sfx", 1);
  Prefs again(file, engine->trace());
  EXPECT_EQ(again.GetInt("Steak"), 1);
  EXPECT_EQ(again.GetInt("Sfx"), 1);
  EXPECT_EQ(logged(Log::Level::Error).size(), 1u);  // the new file reads cleanly
}

// Saving writes only into a regular file: through a symlink to its target, never over a device
// or a FIFO (which would also block a read for ever).
TEST_F(PrefsTest, SavingKeepsASymlinkAndLeavesDevicesAndFifosAlone) {
  namespace fs = std::filesystem;
  const fs::path real = dir / "real.json", link = dir / "link.json", fifo = dir / "fifo.json";
  fs::create_symlink(real, link);
  Prefs viaLink(link.string(), engine->trace());
  viaLink.SetInt("Mfx", 1);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Prefs(real.string(), engine->trace()).GetInt("Mfx"), 1);

  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  Prefs onFifo(fifo.string(), engine->trace());  // returns: nothing is read from it
  onFifo.SetInt("Mfx", 1);
  EXPECT_EQ(onFifo.GetInt("Mfx"), 1);  // the game plays on with it in memory
  EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
  EXPECT_TRUE(loggedContaining(Log::Level::Error, "not a regular file"));
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find(".XXXXXX"), std::string::npos);  // no temporary left

  // A loop of links is said, and left a loop rather than replaced by a plain file.
  const fs::path a = dir / "a.json", b = dir / "b.json";
  fs::create_symlink(b, a);
  fs::create_symlink(a, b);
  Prefs onLoop(a.string(), engine->trace());
  onLoop.SetInt("Mfx", 1);
  EXPECT_TRUE(fs::is_symlink(a) && fs::is_symlink(b));
  EXPECT_TRUE(loggedContaining(Log::Level::Error, a.string() + " are a loop of symbolic links"));
}

// A save keeps who may read the settings: a file the user made private stays private.
TEST_F(PrefsTest, ASaveKeepsTheFilesModeAndOwner) {
  const std::string file = (dir / "settings.json").string();
  Prefs(file, engine->trace()).SetInt("Mfx", 1);
  ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
  struct stat before {};
  ASSERT_EQ(::stat(file.c_str(), &before), 0);
  Prefs(file, engine->trace()).SetInt("Mfx", 0);
  struct stat after {};
  ASSERT_EQ(::stat(file.c_str(), &after), 0);
  EXPECT_EQ(after.st_mode & 07777, 0600u);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
}

TEST_F(PrefsTest, AWriteKilledLongAgoLeavesNoTemporaryFileBehindAtTheNextStart) {
  namespace fs = std::filesystem;
  const fs::path file = dir / "settings.json";
  auto make = [](const fs::path& p, fs::file_time_type::duration age) {
    std::ofstream(p) << "{\"ints\": {\"hal";  // what a killed write leaves
    fs::last_write_time(p, fs::file_time_type::clock::now() - age);
  };
  using std::chrono::hours, std::chrono::seconds;
  make(dir / ".settings.json.a1B2c3", hours(2));    // a dead writer's
  make(dir / ".settings.json.d4E5f6", seconds(0));  // maybe another game's, writing now
  make(dir / ".other.json.g7H8i9", hours(2));       // not these settings'
  make(dir / ".settings.json.notours", hours(2));   // not a temporary name
  Prefs p(file.string(), engine->trace());
  EXPECT_FALSE(fs::exists(dir / ".settings.json.a1B2c3"));
  for (const char* kept : {".settings.json.d4E5f6", ".other.json.g7H8i9", ".settings.json.notours"})
    EXPECT_TRUE(fs::exists(dir / kept)) << kept;
}
