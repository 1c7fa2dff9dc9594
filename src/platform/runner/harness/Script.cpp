/*
 * Turns a JSON list into ScriptStep values, and steps back into short text for messages. The table
 * in opRules ties each op's name to its enum value and permitted fields; parsing and naming both
 * read it. parseScript parses the document and hands each element to readStep, whose helpers throw
 * StepError on a bad value. The first such error ends the parse and becomes a line with the step's
 * index.
 */
#include "platform/runner/harness/Script.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/core/BoundedJson.h"
#include "platform/core/ShortText.h"

namespace eng {

namespace {

using nlohmann::json;

struct OpRule {
  const char* name;
  StepOp op;
  std::set<std::string> fields;  // besides at and after
};

// The array size must follow the number of rows. A spare row would hold a null name, which
// ruleNamed would then compare with a string.
const std::array<OpRule, 16>& opRules() {
  static const std::array<OpRule, 16> rules = {{
      {"tap", StepOp::Tap, {"optional"}},
      {"press", StepOp::Press, {}},
      {"move", StepOp::Move, {"duration"}},
      {"release", StepOp::Release, {}},
      {"drag", StepOp::Drag, {"to", "duration"}},
      {"rub", StepOp::Rub, {"seconds"}},
      {"key", StepOp::Key, {"seconds"}},
      {"focus", StepOp::Focus, {"optional", "choose", "seconds"}},
      {"wait_focus", StepOp::WaitFocus, {"timeout", "optional", "choose", "seconds"}},
      {"app", StepOp::App, {}},
      {"wait_scene", StepOp::WaitScene, {"timeout"}},
      {"wait_active", StepOp::WaitActive, {"timeout"}},
      {"dump", StepOp::Dump, {}},
      {"screenshot", StepOp::Screenshot, {}},
      {"wait", StepOp::Wait, {}},
      {"quit", StepOp::Quit, {}},
  }};
  return rules;
}

// The pointer leads into the static table, so it stays valid after the call and readStep can hold
// on to it.
const OpRule* ruleNamed(const std::string& name) {
  for (const OpRule& r : opRules())
    if (name == r.name) return &r;
  return nullptr;
}

// %g keeps six significant digits and drops trailing zeros: 120.0 prints as 120, and 1000000 as
// 1e+06.
std::string formatNumber(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// A name from the file as JSON escapes it, without the quotes, so that the error stays one line.
std::string escaped(const std::string& name) {
  // By default dump() throws on invalid UTF-8, and parseScript catches only StepError around
  // readStep. With replace, bad bytes become a replacement character instead.
  const std::string quoted = json(shortText(name)).dump(-1, ' ', false, json::error_handler_t::replace);
  return quoted.substr(1, quoted.size() - 2);
}

// A value from the file as the error line shows it: its JSON, cut to a readable length.
std::string shown(const json& v) { return shortText(v.dump(-1, ' ', false, json::error_handler_t::replace)); }

// The longest time a step may give: a day of game time, so that a headless run always ends.
constexpr double kLongestTime = 24 * 3600;

// Thrown inside the parser only, caught in parseScript and turned into the error line.
struct StepError {
  std::string text;
};

// Far beyond any screen, and well inside what a float holds.
constexpr double kFarthestPoint = 1e6;

bool isCanvasCoordinate(const json& v) { return v.is_number() && std::abs(v.get<double>()) <= kFarthestPoint; }

// An empty string is refused because ScriptTarget::isPoint takes an empty object name to mean a
// canvas point. With objectOnly false, [0, 120] gives that point, while [0, 2000000] exceeds
// kFarthestPoint and ends in the error. The field name serves the message alone.
ScriptTarget readTarget(const json& v, const char* field, bool objectOnly) {
  if (v.is_string() && !v.get<std::string>().empty()) return {v.get<std::string>(), {}};
  if (!objectOnly && v.is_array() && v.size() == 2 && isCanvasCoordinate(v[0]) && isCanvasCoordinate(v[1]))
    return {"", {v[0].get<float>(), v[1].get<float>()}};
  throw StepError{std::string("'") + field + "' must be " +
                  (objectOnly ? "an object name" : "an object name or [x, y]") + ", not " + shown(v)};
}

// Both ends are inclusive when allowZero is set: 0 and 86400 pass, -1 and 86401 do not. Without
// it, 0 is refused too.
double readNumber(const json& v, const char* field, bool allowZero) {
  if (!v.is_number() || v.get<double>() < 0 || (!allowZero && v.get<double>() == 0) || v.get<double>() > kLongestTime)
    throw StepError{std::string("'") + field + "' must be a number " +
                    (allowZero ? "from 0 to 86400 (a day)" : "over 0, up to 86400 (a day)") + ", not " + shown(v)};
  return v.get<double>();
}

std::string readText(const json& v, const char* field) {
  if (!v.is_string() || v.get<std::string>().empty())
    throw StepError{std::string("'") + field + "' must be a non-empty string, not " + shown(v)};
  return v.get<std::string>();
}

// Finds the op among the keys first, then checks the other keys against that op's rule, and only
// then reads values. Fields that are left out keep the defaults from ScriptStep, apart from the
// hold time of key and focus steps.
ScriptStep readStep(const json& j) {
  ScriptStep s;
  if (j.is_string()) {
    const OpRule* r = ruleNamed(j.get<std::string>());
    // Only these two ops need no value, so only they can be written as a bare string.
    if (!r || (r->op != StepOp::Quit && r->op != StepOp::Release))
      throw StepError{"a step written as a string must be \"quit\" or \"release\", not " + shown(j)};
    s.op = r->op;
    return s;
  }
  if (!j.is_object()) throw StepError{"a step must be a JSON object, not " + shown(j)};
  const OpRule* rule = nullptr;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "at" || it.key() == "after") continue;
    // Keys that name no op are passed over here and judged below, once the op is known. The JSON
    // object iterates in sorted key order, so a step with both tap and press is reported as
    // 'press' and 'tap', whatever their order in the text.
    if (const OpRule* r = ruleNamed(it.key())) {
      if (rule) throw StepError{std::string("two ops in one step: '") + rule->name + "' and '" + r->name + "'"};
      rule = r;
    }
  }
  if (!rule) {
    // A misspelt op ends up here: {"tapp": "Steak"} reports unknown op 'tapp', while {"at": 3} has
    // no other key and reports that there is no op.
    for (auto it = j.begin(); it != j.end(); ++it)
      if (it.key() != "at" && it.key() != "after") throw StepError{"unknown op '" + escaped(it.key()) + "'"};
    throw StepError{"no op in the step"};
  }
  s.op = rule->op;
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != rule->name && it.key() != "at" && it.key() != "after" && !rule->fields.count(it.key()))
      throw StepError{"unknown field '" + escaped(it.key()) + "' for " + rule->name};
  if (j.contains("at") && j.contains("after")) throw StepError{"give 'at' or 'after', not both"};
  if (j.contains("at")) s.at = readNumber(j["at"], "at", true);
  if (j.contains("after")) s.after = readNumber(j["after"], "after", true);

  // This key exists because the rule was found through it. Indexing a const json object with a
  // missing key is undefined, which is why the optional fields are tested with contains() first.
  const json& v = j[rule->name];
  switch (s.op) {
    case StepOp::Tap:
    case StepOp::Press:
    case StepOp::Move:
    case StepOp::Rub:
      s.target = readTarget(v, rule->name, false);
      break;
    case StepOp::Drag:
      s.target = readTarget(v, "drag", false);
      if (!j.contains("to")) throw StepError{"missing field 'to'"};
      s.to = readTarget(j["to"], "to", false);
      break;
    case StepOp::WaitActive:
    case StepOp::Dump:
    case StepOp::Focus:
    case StepOp::WaitFocus:
      s.target = readTarget(v, rule->name, true);
      if (s.op == StepOp::Focus || s.op == StepOp::WaitFocus) {
        if (j.contains("choose")) {
          if (!j["choose"].is_boolean()) throw StepError{"'choose' must be true or false, not " + shown(j["choose"])};
          s.choose = j["choose"].get<bool>();
        }
        // ScriptStep starts seconds at 1, which suits rub. Here a missing field must mean a tap,
        // so it becomes 0; an explicit 0 is refused further down.
        if (!j.contains("seconds")) s.seconds = 0;
      }
      break;
    case StepOp::Key:
      s.text = readText(v, "key");
      if (!scriptKeyKnown(s.text)) throw StepError{"unknown key '" + escaped(s.text) + "' (" + kScriptKeyNames + ")"};
      if (j.contains("seconds") && s.text != "Space" && s.text != "Enter")
        throw StepError{"only Space and Enter are held for 'seconds'"};
      if (!j.contains("seconds")) s.seconds = 0;
      break;
    case StepOp::App:
      s.text = readText(v, "app");
      if (s.text != "hide" && s.text != "show")
        throw StepError{"unknown app change '" + escaped(s.text) + "' (hide or show)"};
      break;
    case StepOp::WaitScene:
    case StepOp::Screenshot:
      s.text = readText(v, rule->name);
      break;
    case StepOp::Wait:
      // The delay is the op's own value. The read of 'seconds' below cannot overwrite it, because
      // the rule for wait does not permit that field.
      s.seconds = readNumber(v, "wait", true);
      break;
    case StepOp::Release:
    case StepOp::Quit:
      break;
  }
  // No test of the op is needed for these fields, since one that the op does not permit was
  // already rejected. A duration of 0 is valid and means a jump straight to the destination.
  if (j.contains("duration")) s.duration = readNumber(j["duration"], "duration", true);
  if (j.contains("seconds")) s.seconds = readNumber(j["seconds"], "seconds", false);
  if (j.contains("timeout")) s.timeout = readNumber(j["timeout"], "timeout", false);
  if (j.contains("optional")) {
    if (!j["optional"].is_boolean()) throw StepError{"'optional' must be true or false, not " + shown(j["optional"])};
    s.optional = j["optional"].get<bool>();
  }
  return s;
}

}  // namespace

// Names are case-sensitive. This list must agree with kScriptKeyNames, which the error quotes, and
// with ScriptRunner::tickKey, which treats a name it does not single out as a move to the next
// object.
bool scriptKeyKnown(const std::string& name) {
  for (const char* k : {"Escape", "Back", "Tab", "Right", "Down", "Left", "Up", "Space", "Enter"})
    if (name == k) return true;
  return false;
}

std::string ScriptTarget::describe() const {
  if (!isPoint()) return shortText(object);
  return "[" + formatNumber(point.x) + ", " + formatNumber(point.y) + "]";
}

// Looks the table up in reverse; the question mark appears only for an op that has no row.
const char* ScriptStep::opName(StepOp op) {
  for (const OpRule& r : opRules())
    if (r.op == op) return r.name;
  return "?";
}

std::string ScriptStep::describe() const {
  std::string d = opName(op);
  switch (op) {
    case StepOp::Tap:
    case StepOp::Press:
    case StepOp::Move:
    case StepOp::Rub:
    case StepOp::WaitActive:
    case StepOp::Dump:
    case StepOp::Focus:
    case StepOp::WaitFocus:
      return d + " " + target.describe();
    case StepOp::Drag:
      return d + " " + target.describe() + " to " + to.describe();
    case StepOp::Key:
    case StepOp::App:
    case StepOp::WaitScene:
    case StepOp::Screenshot:
      return d + " " + shortText(text);
    case StepOp::Wait:
      return d + " " + formatNumber(seconds);
    case StepOp::Release:
    case StepOp::Quit:
      return d;
  }
  return d;
}

// An empty list is valid and gives an empty vector, distinct from the nullopt of a failure. Steps
// read before a faulty one are discarded with it.
std::optional<std::vector<ScriptStep>> parseScript(const std::string& text, std::string& error) {
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
    error = "the script is empty: it must be a JSON list of steps";
    return std::nullopt;
  }
  json doc;
  try {
    doc = parseBoundedJson(text);
  } catch (const std::exception& e) {
    const std::string what = e.what();
    const auto bracket = what.find("] ");  // drops the library's "[json.exception...]" tag
    error = "the script is not valid JSON: " + (bracket == std::string::npos ? what : what.substr(bracket + 2));
    return std::nullopt;
  }
  if (!doc.is_array()) {
    error = "the script must be a JSON list of steps";
    return std::nullopt;
  }
  std::vector<ScriptStep> steps;
  for (size_t i = 0; i < doc.size(); ++i) {
    try {
      steps.push_back(readStep(doc[i]));
    } catch (const StepError& e) {
      // The index counts from 0, as do the messages of ScriptRunner.
      error = "step " + std::to_string(i) + ": " + e.text;
      return std::nullopt;
    }
  }
  return steps;
}

}  // namespace eng
