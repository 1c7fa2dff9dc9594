/*
 * Builds one format's simulated load behaviour from the settings, starting from the struct's
 * defaults so that a missing key changes nothing.
 */
#include "platform/ads/HouseAdSimulation.h"

#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/services/Config.h"

namespace eng {

namespace {
// A number of the whole text in [low, high], or fallback with a warning naming the key.
float number(const std::string& key, const std::string& text, float low, float high, float fallback) {
  char* end = nullptr;
  const float v = std::strtof(text.c_str(), &end);
  // strtof stops at the first character it cannot use, so "0.5s" leaves end on the 's' and is
  // refused. The negated range test also refuses NaN, which fails both comparisons.
  if (text.empty() || *end != '\0' || !(v >= low && v <= high)) {
    Log::warn("the setting " + key + " is \"" + text + "\", not a number from " + std::to_string(low) + " to " +
              std::to_string(high) + "; using " + std::to_string(fallback));
    return fallback;
  }
  return v;
}
}  // namespace

HouseAdSimulation HouseAdSimulation::fromConfig(const Config& config, AdFormat format) {
  HouseAdSimulation s;
  const std::string prefix = std::string("ad") + adFormatSettingsName(format);
  if (const std::string key = prefix + "LoadSeconds"; config.has(key))
    s.loadSeconds = number(key, config.get(key), 0, 60, s.loadSeconds);
  if (const std::string key = prefix + "Fill"; config.has(key)) {
    const std::string& fill = config.get(key);
    // The two words must match exactly; "0.25" is parsed as 0.25, while "On" or "1.5" logs a
    // warning and keeps the default of 1.
    s.fill = fill == "on" ? 1 : fill == "off" ? 0 : number(key, fill, 0, 1, s.fill);
  }
  if (const std::string key = prefix + "Failure"; config.has(key)) s.failure = config.get(key);
  return s;
}

}  // namespace eng
