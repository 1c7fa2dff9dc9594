#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace eng {

// Deeper than any file of the game's (a scene's objects nest a few levels, each a handful of JSON
// levels), shallow enough that nothing that walks a value recursively can run out of stack.
inline constexpr int kMaxJsonDepth = 200;

// Parses JSON from outside the program (scenes, templates, scripts, settings). A syntax error, a
// number too large for a double, or nesting deeper than kMaxJsonDepth throws an std::exception
// whose what() gives the reason.
nlohmann::json parseBoundedJson(const std::string& text);

}  // namespace eng
