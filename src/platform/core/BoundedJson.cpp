#include "platform/core/BoundedJson.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace eng {

namespace {

// Refuses nesting past the limit before anything is built. A scan of its own rather than a parser
// callback: the library's callback parser looks through the whole enclosing array or object at the
// end of every value, which made a file of many objects quadratic to read. Past a syntax error the
// count may be off, but the parser stops there and builds nothing deeper.
void checkDepth(const std::string& text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth)
        throw std::runtime_error("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
}

}  // namespace

nlohmann::json parseBoundedJson(const std::string& text) {
  checkDepth(text);
  return nlohmann::json::parse(text);
}

}  // namespace eng
