/*
 * Joins script resources into the one list of steps that plays a demo: the start script, then one
 * dish's route or those of the dishes present, then a quit step added in code. Steps gather in a
 * local list that is dropped at the first failure, so a caller gets a whole script or only the
 * reason in `error`.
 */
#include "platform/runner/DemoScript.h"

#include <array>

#include "platform/services/Resources.h"

namespace eng {

namespace {

constexpr std::array<const char*, 4> kDishes = {"Steak", "Burger", "Sandwich", "Drumstick"};

// Appends the steps of one script resource; false with the reason in `error` when it is refused.
bool append(Resources& resources, const std::string& path, std::vector<ScriptStep>& steps, std::string& error) {
  const std::optional<std::string> text = resources.json(path);
  if (!text) {
    error = "the demo has no script " + path;
    return false;
  }
  std::string fault;
  const auto part = parseScript(*text, fault);
  if (!part) {
    error = "the demo script " + path + ": " + fault;
    return false;
  }
  steps.insert(steps.end(), part->begin(), part->end());
  return true;
}

std::string capitalised(std::string s) {
  // Only a leading lower-case ASCII letter changes: "steak" leads to "Demo/Steak", and "Steak"
  // stays as it is.
  if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
  return s;
}

}  // namespace

std::optional<std::vector<ScriptStep>> demoScript(Resources& resources, const std::string& dish, std::string& error) {
  std::vector<ScriptStep> steps;
  if (!append(resources, "Demo/Start", steps, error)) return std::nullopt;
  // Marks the end of the start script: no growth past it means that no route added a step.
  const size_t before = steps.size();
  if (dish.empty() || dish == "all") {
    for (const char* d : kDishes) {
      const std::string path = std::string("Demo/") + d;
      // A missing route is skipped here, but one that is present and refused ends the build. A
      // dish named on its own has to exist.
      if (resources.locate(path, {".json"}) && !append(resources, path, steps, error)) return std::nullopt;
    }
    if (steps.size() == before) {
      error = "the demo has no dish routes";
      return std::nullopt;
    }
  } else if (!append(resources, "Demo/" + capitalised(dish), steps, error)) {
    return std::nullopt;
  }
  ScriptStep quit;
  quit.op = StepOp::Quit;
  steps.push_back(quit);
  return steps;
}

}  // namespace eng
