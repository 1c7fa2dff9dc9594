/*
 * Builds one format's simulated load behaviour from the settings, keeping the default for each key
 * that is absent.
 */
#include "ads/house/HouseAdSimulation.h"

#include "platform/services/Config.h"
#include "platform/services/SettingNumber.h"

using namespace eng;

HouseAdSimulation HouseAdSimulation::fromConfig(const Config& config, AdFormat format) {
  HouseAdSimulation s;
  const std::string prefix = std::string("ad") + adFormatSettingsName(format);
  if (const std::string key = prefix + "LoadSeconds"; config.has(key))
    s.loadSeconds = settingNumber(key, config.get(key), 0, 60, s.loadSeconds);
  if (const std::string key = prefix + "Fill"; config.has(key)) {
    const std::string& fill = config.get(key);
    // The words on and off stand for 1 and 0; other text is read as a rate between them, with the
    // default of 1 handed along.
    s.fill = fill == "on" ? 1 : fill == "off" ? 0 : settingNumber(key, fill, 0, 1, s.fill);
  }
  if (const std::string key = prefix + "Failure"; config.has(key)) s.failure = config.get(key);
  return s;
}
