/*
 * Joins the demo's JSON scripts into one list of steps, and checks the same scripts as source
 * files. demoScript reads them through Resources: the start, then one route or all listed ones,
 * then a quit; the first refusal ends it. checkDemoScripts reads a folder on disk instead and
 * collects faults without stopping. Both read the order through orderNames, so they agree on what
 * a valid list is.
 */
#include "platform/runner/cli/DemoScript.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/scene/SceneLoader.h"
#include "platform/services/Resources.h"

namespace eng {

namespace {

constexpr const char* kOrder = "Demo/order";
constexpr const char* kStart = "Start";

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
  // Reached only once the whole part has parsed, so a refused script leaves `steps` as it was.
  steps.insert(steps.end(), part->begin(), part->end());
  return true;
}

// Changes ASCII letters only ("Steak" gives "steak"); other bytes, such as those of UTF-8 letters,
// pass through whatever the locale.
std::string lowered(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// The names an order's text lists; nothing when it is not a list of script names.
std::optional<std::vector<std::string>> orderNames(const std::string& text) {
  std::vector<std::string> dishes;
  // With exceptions turned off, malformed text gives a discarded value, which is no array and so
  // ends as nothing.
  const nlohmann::json order = nlohmann::json::parse(text, nullptr, false);
  bool fine = order.is_array();
  // Looping over an object would visit its values as if they were names, so anything but an array
  // is swapped for an empty one.
  for (const nlohmann::json& name : fine ? order : nlohmann::json::array()) {
    // A name is later joined to "Demo/", so it may hold no slash. One bad entry refuses the whole
    // list: ["Steak", ""] gives nothing, not ["Steak"].
    fine =
        name.is_string() && !name.get<std::string>().empty() && name.get<std::string>().find('/') == std::string::npos;
    if (!fine) break;
    dishes.push_back(name.get<std::string>());
  }
  if (!fine) return std::nullopt;
  return dishes;
}

// The dishes in the demo's order: the script names (without "Demo/") that "Demo/order" lists;
// none without that resource; nothing, with the reason in `error`, when it is not a list of names.
std::optional<std::vector<std::string>> demoDishes(Resources& resources, std::string& error) {
  const std::optional<std::string> text = resources.json(kOrder);
  // A missing order is an empty list, not a fault here; demoScript then fails with its own message
  // about the dishes.
  if (!text) return std::vector<std::string>{};
  auto dishes = orderNames(*text);
  if (!dishes) error = std::string("the demo's order ") + kOrder + " must be a list of script names";
  return dishes;
}

std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream buf;
  buf << in.rdbuf();
  return buf.str();
}

}  // namespace

std::optional<std::vector<ScriptStep>> demoScript(Resources& resources, const std::string& dish, std::string& error) {
  const auto dishes = demoDishes(resources, error);
  if (!dishes) return std::nullopt;
  std::vector<ScriptStep> steps;
  if (!append(resources, std::string("Demo/") + kStart, steps, error)) return std::nullopt;
  // Compared after the loop, to tell a demo that plays only its start from one with routes.
  const size_t before = steps.size();
  if (dish.empty() || dish == "all") {
    for (const std::string& d : *dishes) {
      const std::string path = "Demo/" + d;
      // A listed dish without a route is skipped when all are asked for, but a route that is there
      // and does not parse fails the whole demo. A dish asked for by name must have its route.
      if (resources.locate(path, {".json"}) && !append(resources, path, steps, error)) return std::nullopt;
    }
    if (steps.size() == before) {
      error = std::string("the demo has no dish routes (") + kOrder + " lists them)";
      return std::nullopt;
    }
  } else {
    // Only the listed name is lowered, so `dish` must already be in lower case.
    auto named = std::find_if(dishes->begin(), dishes->end(), [&](const std::string& d) { return lowered(d) == dish; });
    if (named == dishes->end()) {
      std::string known;
      // For ["Steak", "Soup"] the message ends in "(steak, soup, or all)".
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

int checkDemoScripts(const std::string& assetsDir, std::vector<SceneFault>& faults) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(assetsDir) / "demo";
  std::error_code ec;
  // The error_code overload does not throw, so a folder that cannot be examined counts as having
  // no demo.
  if (!fs::is_directory(dir, ec)) return 0;
  const fs::path orderFile = dir / "order.json";
  std::set<std::string> scripts;  // names without ".json", the order's own file aside
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    if (!e.is_regular_file() || e.path().extension() != ".json" || e.path() == orderFile) continue;
    ++files;
    // Noted even if the script fails to parse, so that a broken script is not reported as missing
    // from the order's point of view too.
    scripts.insert(e.path().stem().string());
    std::string fault;
    if (!parseScript(readText(e.path()), fault)) faults.push_back({e.path().generic_string(), "", fault});
  }
  if (!scripts.count(kStart))
    faults.push_back({(dir / "Start.json").generic_string(), "", "missing: the demo starts with it"});
  std::set<std::string> listed;
  if (!fs::is_regular_file(orderFile, ec)) {
    faults.push_back({orderFile.generic_string(), "", "missing: it lists the demo's dishes in their order"});
  } else {
    ++files;
    const auto names = orderNames(readText(orderFile));
    if (!names) faults.push_back({orderFile.generic_string(), "", "expected a list of script names"});
    // Without a readable order the loop does not run and `listed` stays empty, so each script but
    // the start is reported as unlisted too.
    for (size_t i = 0; names && i < names->size(); ++i) {
      const std::string& name = (*names)[i];
      listed.insert(name);
      // The fault's place is the entry's index: in ["Steak", "Start"] the second entry is reported
      // at "/1".
      if (!scripts.count(name) || name == kStart)
        faults.push_back({orderFile.generic_string(), "/" + std::to_string(i),
                          name == kStart ? "the start is no dish" : "no demo script " + name + ".json"});
    }
  }
  for (const std::string& name : scripts)
    if (name != kStart && !listed.count(name))
      faults.push_back({(dir / (name + ".json")).generic_string(), "",
                        "not in the demo's order " + orderFile.filename().string() + ": the demo never plays it"});
  // Counts the order's file too: Start, Steak and order make 3.
  return files;
}

}  // namespace eng
