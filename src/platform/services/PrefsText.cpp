/*
 * Converts stored settings between JSON text and two maps, one of integers and one of strings.
 * Reading judges entries one by one, so a dropped entry leaves its neighbours in place.
 */
#include "platform/services/PrefsText.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/BoundedJson.h"

namespace eng {

int readPrefsText(const std::string& text, PrefsValues& into) {
  const auto j = parseBoundedJson(text);
  if (!j.is_object()) throw std::runtime_error("not a JSON object");
  int dropped = 0;
  // An absent section is no damage, while one that is present but not an object counts as a single
  // drop, however much it holds.
  if (auto ints = j.find("ints"); ints != j.end() && ints->is_object())
    for (auto& [k, v] : ints->items()) {
      if (v.is_number_integer() && v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
        into.ints[k] = v.get<int>();
      else ++dropped;
    }
  else if (ints != j.end()) ++dropped;
  if (auto strings = j.find("strings"); strings != j.end() && strings->is_object())
    for (auto& [k, v] : strings->items()) {
      if (v.is_string()) into.strings[k] = v.get<std::string>();
      else ++dropped;
    }
  else if (strings != j.end()) ++dropped;
  return dropped;
}

std::string writePrefsText(const PrefsValues& values) {
  const nlohmann::json j{{"ints", values.ints}, {"strings", values.strings}};
  return j.dump(1) + "\n";
}

}  // namespace eng
