/*
 * Joins the demo's script resources into one list of steps: the start, one dish route or several,
 * and a final quit. demoScript() first reads the order list, which decides both which names are
 * accepted and in which sequence they play, then lets append() parse each script onto the same
 * vector. The first failure ends the work with its reason in `error`, and the steps gathered so
 * far are dropped.
 */
#include "platform/runner/DemoScript.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/services/Resources.h"

namespace eng {

namespace {

constexpr const char* kOrder = "Demo/order";

// Appends the steps of one script resource; false with the reason in `error` when it is refused.
bool append(Resources& resources, const std::string& path, std::vector<ScriptStep>& steps, std::string& error) {
  const std::optional<std::string> text = resources.json(path);
  if (!text) {
    error = "the demo has no script " + path;
    return false;
  }
  // Parsed apart from `steps`, which stays as it was when the script is refused.
  std::string fault;
  const auto part = parseScript(*text, fault);
  if (!part) {
    error = "the demo script " + path + ": " + fault;
    return false;
  }
  steps.insert(steps.end(), part->begin(), part->end());
  return true;
}

std::string lowered(std::string s) {
  // Only A to Z change, whatever the locale.
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// The dishes in the demo's order: the script names (without "Demo/") that "Demo/order" lists;
// none without that resource; nothing, with the reason in `error`, when it is not a list of names.
std::optional<std::vector<std::string>> demoDishes(Resources& resources, std::string& error) {
  std::vector<std::string> dishes;
  const std::optional<std::string> text = resources.json(kOrder);
  if (!text) return dishes;
  // With exceptions off, broken JSON yields a discarded value, which is no array and so fails the
  // same check.
  const nlohmann::json order = nlohmann::json::parse(*text, nullptr, false);
  bool fine = order.is_array();
  for (const nlohmann::json& name : fine ? order : nlohmann::json::array()) {
    // A slash is refused because the name is put straight after "Demo/".
    fine =
        name.is_string() && !name.get<std::string>().empty() && name.get<std::string>().find('/') == std::string::npos;
    if (!fine) break;
    dishes.push_back(name.get<std::string>());
  }
  if (!fine) {
    error = std::string("the demo's order ") + kOrder + " must be a list of script names";
    return std::nullopt;
  }
  return dishes;
}

}  // namespace

std::optional<std::vector<ScriptStep>> demoScript(Resources& resources, const std::string& dish, std::string& error) {
  const auto dishes = demoDishes(resources, error);
  if (!dishes) return std::nullopt;
  std::vector<ScriptStep> steps;
  if (!append(resources, "Demo/Start", steps, error)) return std::nullopt;
  // Start's steps do not count as a route, so the size is compared with this one.
  const size_t before = steps.size();
  if (dish.empty() || dish == "all") {
    for (const std::string& d : *dishes) {
      const std::string path = "Demo/" + d;
      // A listed dish without a file is skipped here, but a script that exists and is refused
      // fails the whole demo.
      if (resources.locate(path, {".json"}) && !append(resources, path, steps, error)) return std::nullopt;
    }
    if (steps.size() == before) {
      error = std::string("the demo has no dish routes (") + kOrder + " lists them)";
      return std::nullopt;
    }
  } else {
    // Only the listed name is lowered: "steak" finds "Steak", while "Steak" finds nothing.
    auto named = std::find_if(dishes->begin(), dishes->end(), [&](const std::string& d) { return lowered(d) == dish; });
    if (named == dishes->end()) {
      std::string known;
      // For an order of Steak alone the message ends in "(steak, or all)".
      for (const std::string& d : *dishes) known += lowered(d) + ", ";
      error = "the demo has no dish '" + dish + "' (" + known + "or all)";
      return std::nullopt;
    }
    if (!append(resources, "Demo/" + *named, steps, error)) return std::nullopt;
  }
  ScriptStep quit;
  quit.op = StepOp::Quit;
  steps.push_back(quit);
  return steps;
}

}  // namespace eng
