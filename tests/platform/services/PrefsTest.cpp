#include <gtest/gtest.h>

#include <fstream>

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
