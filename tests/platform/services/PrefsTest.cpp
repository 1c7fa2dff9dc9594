#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/services/Prefs.h"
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

TEST_F(PrefsTest, ADamagedFileIsReadAsEmptyWithALogLine) {
  const std::string file = (dir / "settings.json").string();
  for (const char* damage : {"{\"ints\": {\"Mfx\": 1", "", "[1,2]", "{\"ints\": {\"Mfx\": \"x\"}, \"strings\": {}}"}) {
    logLines.clear();
    std::ofstream(file) << damage;
    Prefs p(file, engine->trace());
    EXPECT_EQ(p.GetInt("Mfx"), 0) << damage;
    EXPECT_TRUE(loggedContaining(Log::Level::Error, "damaged")) << damage;
    p.SetInt("Sfx", 1);
    EXPECT_EQ(Prefs(file, engine->trace()).GetInt("Sfx"), 1) << "a damaged file is replaced whole by the next change";
  }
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

// One bad value costs only itself: the keys that read cleanly stay, and the damaged file goes
// aside whole before the next save replaces it.
TEST_F(PrefsTest, ABadValueDropsOnlyItselfAndTheDamagedFileIsKeptAside) {
  const std::string file = (dir / "settings.json").string();
  const std::string damaged = R"({"ints": {"Steak": 1, "PP Accepted": 1, "big": 1e30, "half": 1.9, "word": "x",
                                           "huge": 3000000000}, "strings": {"Item": "Burger", "n": 3}})";
  std::ofstream(file) << damaged;
  Prefs p(file, engine->trace());
  EXPECT_EQ(p.GetInt("Steak"), 1);
  EXPECT_EQ(p.GetInt("PP Accepted"), 1);
  EXPECT_EQ(p.GetString("Item"), "Burger");
  for (const char* gone : {"big", "half", "word", "huge", "n"}) EXPECT_FALSE(p.HasKey(gone)) << gone;
  EXPECT_EQ(logged(Log::Level::Error).size(), 1u);
  p.SetInt("Sfx", 1);
  std::ifstream aside(file + ".damaged");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), damaged);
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
