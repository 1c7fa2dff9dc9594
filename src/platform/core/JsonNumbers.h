#pragma once
#include <nlohmann/json_fwd.hpp>

namespace eng {

// A JSON number that a float holds: 1e39 would be read as infinity and spread through everything
// computed from it.
bool isFloatNumber(const nlohmann::json& v);

}  // namespace eng
