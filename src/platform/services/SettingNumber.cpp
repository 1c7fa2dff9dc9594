/*
 * Parses a setting's text with strtof, falling back with a warning on bad input.
 */
#include "platform/services/SettingNumber.h"

#include <cstdlib>

#include "platform/core/Log.h"

namespace eng {

float settingNumber(const std::string& key, const std::string& text, float low, float high, float fallback) {
  char* end = nullptr;
  const float v = std::strtof(text.c_str(), &end);
  // Empty text needs its own test, since it leaves end on the terminator; the negated range also
  // rejects NaN.
  if (text.empty() || *end != '\0' || !(v >= low && v <= high)) {
    Log::warn("the setting " + key + " is \"" + text + "\", not a number from " + std::to_string(low) + " to " +
              std::to_string(high) + "; using " + std::to_string(fallback));
    return fallback;
  }
  return v;
}

}  // namespace eng
