#pragma once
#include <string>

namespace eng {

// The number that a setting's text holds when the whole text is one from low to high; otherwise
// fallback, with one warning naming the key, the text and the range.
float settingNumber(const std::string& key, const std::string& text, float low, float high, float fallback);

}  // namespace eng
