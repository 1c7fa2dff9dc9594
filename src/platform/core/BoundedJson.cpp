#include "platform/core/BoundedJson.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace eng {

nlohmann::json parseBoundedJson(const std::string& text) {
  // The parser reports the depth of every value it opens: refuse before it builds a deeper one.
  const nlohmann::json::parser_callback_t bounded = [](int depth, nlohmann::json::parse_event_t event,
                                                       nlohmann::json&) {
    if ((event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start) &&
        depth >= kMaxJsonDepth)
      throw std::runtime_error("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    return true;
  };
  return nlohmann::json::parse(text, bounded);
}

}  // namespace eng
