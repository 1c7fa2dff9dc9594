/*
 * Checks reading of string settings from settings.json, and that a missing key or a damaged file
 * gives an error line and no value.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/services/Config.h"
#include "platform/services/Resources.h"
#include "support/EngineTest.h"

using namespace eng;

class ConfigTest : public EngineTest {};

TEST_F(ConfigTest, ReadsTheSettingsFileAndReportsAMissingKey) {
  std::ofstream(dir / "settings.json") << R"({"rateUrl": "https://store.example/app", "count": 3})";
  Resources res(dir.string());
  Config config(res);
  EXPECT_EQ(config.get("rateUrl"), "https://store.example/app");
  // The file does hold count, but as a number, so has() denies it.
  EXPECT_FALSE(config.has("count")) << "only strings are settings";
  EXPECT_EQ(config.get("likeUrl"), "");
  EXPECT_TRUE(loggedContaining(Log::Level::Error, "no setting \"likeUrl\""));
}

TEST_F(ConfigTest, ADamagedFileIsReportedAndReadsAsEmpty) {
  // The text breaks off after the colon, so it can't be parsed as JSON.
  std::ofstream(dir / "settings.json") << R"({"rateUrl": )";
  Resources res(dir.string());
  Config config(res);
  EXPECT_FALSE(config.has("rateUrl"));
  EXPECT_TRUE(loggedContaining(Log::Level::Error, "settings.json could not be read"));
}

TEST_F(ConfigTest, TheBuiltSettingsHoldEveryLink) {
  // Asks the engine's own config, not one built from a file written here.
  for (const char* key :
       {"rateUrl", "moreGamesUrl", "likeUrl", "privacyPolicyUrl", "connectivityProbeUrl", "pluginClassName"})
    EXPECT_TRUE(engine->config().has(key)) << key;
}
