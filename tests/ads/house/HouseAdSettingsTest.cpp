/*
 * Checks how settings become house ad behaviour: the load time, fill and failure text of a
 * simulation, and which catalog entries are served and in what order. Each test passes its
 * settings as JSON to the fixture, which writes them to a temporary directory and builds a Config
 * over that directory, so a real file is read.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ads/house/HouseAdCatalog.h"
#include "ads/house/HouseAdSimulation.h"
#include "platform/services/Config.h"
#include "platform/services/Resources.h"

using namespace eng;

// Settings read from a settings file of the test's own.
class HouseAdSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's directory.
    dir = std::filesystem::temp_directory_path() / ("sizzle-house-ads-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  Config config(const nlohmann::json& settings) {
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before Resources is pointed at the directory.
    std::ofstream(dir / "settings.json") << settings.dump();
    // Kept in the fixture because the returned Config is built from a reference to it; another
    // call destroys the previous Resources.
    resources = std::make_unique<Resources>(dir.string());
    return Config(*resources);
  }
  std::filesystem::path dir;
  std::unique_ptr<Resources> resources;
};

struct SimulationCase {
  nlohmann::json settings;
  float loadSeconds, fill;
  std::string failure;
};

TEST_F(HouseAdSettingsTest, EachFormatsLoadTimeFillAndFailureComeFromItsSettingsOrTheDefaults) {
  // Fill takes "on" as 1, "off" as 0 or a fraction such as "0.25"; "half", "1.5" and a negative
  // load time leave the defaults, 1 and 0.5 seconds.
  const std::vector<SimulationCase> cases = {
      {nlohmann::json::object(), 0.5f, 1, ""},
      {{{"adNativeLoadSeconds", "2.5"}, {"adNativeFill", "off"}}, 2.5f, 0, ""},
      {{{"adNativeFill", "on"}, {"adNativeFailure", "Offline"}}, 0.5f, 1, "Offline"},
      {{{"adNativeFill", "0.25"}}, 0.5f, 0.25f, ""},
      {{{"adNativeFill", "half"}, {"adNativeLoadSeconds", "-1"}}, 0.5f, 1, ""},  // bad values: defaults
      {{{"adNativeFill", "1.5"}}, 0.5f, 1, ""},
  };
  for (const SimulationCase& c : cases) {
    SCOPED_TRACE(c.settings.dump());
    const HouseAdSimulation s = HouseAdSimulation::fromConfig(config(c.settings), AdFormat::Native);
    EXPECT_FLOAT_EQ(s.loadSeconds, c.loadSeconds);
    EXPECT_FLOAT_EQ(s.fill, c.fill);
    EXPECT_EQ(s.failure, c.failure);
  }
}

TEST_F(HouseAdSettingsTest, TheCatalogServesOnlyEntriesRatedForEveryAudienceInTurn) {
  Config c = config({{"moreGame1Url", "u1"},
                     {"moreGame1Title", "One"},
                     {"moreGame1Rating", "general"},
                     {"moreGame2Url", "u2"},
                     {"moreGame2Title", "Two"},
                     {"moreGame2Rating", "teen"},
                     {"moreGame3Url", "u3"},
                     {"moreGame3Title", "Three"},
                     {"moreGame4Url", "u4"},
                     {"moreGame4Title", "Four"},
                     {"moreGame4Rating", "general"}});
  HouseAdCatalog catalog(c);
  std::vector<std::string> served;
  // Game 2 is rated teen and game 3 has no rating, so two entries remain and the third call wraps
  // round to "One".
  for (int i = 0; i < 3; ++i) served.push_back(catalog.next()->title);
  EXPECT_EQ(served, (std::vector<std::string>{"One", "Four", "One"}));
  // The art path keeps the number of the settings key, 4, not the entry's place in the filtered
  // list.
  EXPECT_EQ(catalog.entries()[1].art, "Shell/MoreGames/Game4");
}

TEST_F(HouseAdSettingsTest, AnEmptyCatalogServesNothing) {
  HouseAdCatalog catalog(config(nlohmann::json::object()));
  EXPECT_EQ(catalog.next(), nullptr);
}
