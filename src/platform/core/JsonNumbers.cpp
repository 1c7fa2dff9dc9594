/*
 * Range-checks a JSON number as a double; a value of another type gives false.
 */
#include "platform/core/JsonNumbers.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace eng {

bool isFloatNumber(const nlohmann::json& v) {
  return v.is_number() && std::abs(v.get<double>()) <= std::numeric_limits<float>::max();
}

}  // namespace eng
