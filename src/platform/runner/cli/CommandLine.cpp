/*
 * Turns the program's arguments into RunOptions or a one-line error, and holds the help, usage and
 * version texts. parseCommandLine() goes over the arguments twice: once for help or version
 * anywhere, then for an optional leading command and the options from left to right. Plain flags
 * are handled in its loop, while an option with a value is looked up in valueOptions(), whose
 * entry both checks and stores it. When an entry refuses, valueHints() supplies the explanation
 * for the error.
 */
#include "platform/runner/cli/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>

namespace eng {

namespace {

// Ranges that make sense: a step of 0.1 ms to 1 s, a run of up to a year, a density of 1 to 10000.
constexpr double kShortestStep = 1e-4, kLongestRun = 365.0 * 24 * 3600, kLowestDpi = 1, kHighestDpi = 10000;

// What each checked option takes, for its error message.
const std::map<std::string, const char*>& valueHints() {
  // These texts are written by hand and enforce nothing: the limits are in valueOptions() and the
  // parsers, so a changed range has to be changed here as well. An option without an entry, such
  // as --lang, gets its error without a hint.
  static const std::map<std::string, const char*> hints = {
      {"--dt", "seconds from 0.0001 to 1"},
      {"--until", "seconds from 0 to a year"},
      {"--seed", "a whole number from 0"},
      {"--size", "WxH, each from 1 to 16384"},
      {"--dpi", "a density from 1 to 10000"},
      {"--events", "a whole number from 1"},
      {"--minutes", "minutes from 0 to a year"},
      {"--density", "1, 2 or auto"},
      {"--kills", "a whole number from 1 to 1000000"},
      {"--answers", "a chance from 0 to 1"},
  };
  return hints;
}

// The whole text has to be one finite number: "0.5" passes, while "0.5s", "inf" and an empty text
// are refused.
bool parseNumber(const std::string& text, double& out) {
  const char* end = text.data() + text.size();
#ifdef __EMSCRIPTEN__
  // The browser's C++ library reads no floating-point from_chars: strtod, held to the same forms.
  if (text.empty() || text.find_first_of(" \t\n+xXpP") != std::string::npos) return false;
  char* stop = nullptr;
  out = std::strtod(text.c_str(), &stop);
  // strtod stops at the first character it cannot use, so stopping before the end means something
  // was left over.
  return stop == end && std::isfinite(out);
#else
  // from_chars ignores the locale and skips no leading spaces, so a decimal point is read the same
  // on every system.
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end && std::isfinite(out);
#endif
}

// A number within [lo, hi]; checked as the float the game will use, so that a double that is
// positive but rounds to a zero or infinite float is refused too.
bool parseInRange(const std::string& text, double lo, double hi, double& out) {
  // `out` may already be overwritten when the range check below fails, so callers use it only on
  // true.
  if (!parseNumber(text, out)) return false;
  // The bounds as floats too: 0.0001 is just below 1e-4 once a float, and still the bound it says.
  const float asFloat = static_cast<float>(out);
  return out >= lo && out <= hi && asFloat >= static_cast<float>(lo) && asFloat <= static_cast<float>(hi);
}

// Takes digits only: "-1" and "12x" fail, and so does a number too large for 64 bits.
bool parseUnsigned(const std::string& text, std::uint64_t& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end;
}

// Splits at the first x, so "1280x720" gives 1280 and 720, while "1280x" and "1x2x3" fail on their
// second half. The outputs are written only once both halves pass.
bool parseSize(const std::string& text, int& w, int& h) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  std::uint64_t a = 0, b = 0;
  if (!parseUnsigned(text.substr(0, x), a) || !parseUnsigned(text.substr(x + 1), b)) return false;
  // Compared while still 64 bits wide, so the casts to int below cannot lose anything.
  if (a == 0 || b == 0 || a > 16384 || b > 16384) return false;
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}

// One option with a value: reads it into the options, false if the value is bad.
using ValueOption = std::function<bool(RunOptions&, const std::string&)>;

// An entry may write to the options before it knows the value is good, since parseCommandLine()
// returns none of them after a false. An option added here also needs its line in usageText() and,
// if its range is limited, one in valueHints().
const std::map<std::string, ValueOption>& valueOptions() {
  static const std::map<std::string, ValueOption> table = {
      {"--dt",
       [](RunOptions& o, const std::string& v) {
         double d = 0;
         if (!parseInRange(v, kShortestStep, 1, d)) return false;
         o.dt = static_cast<float>(d);
         // Set even when the value equals the default, which dt alone could not show.
         o.dtGiven = true;
         return true;
       }},
      {"--until",
       [](RunOptions& o, const std::string& v) {
         double d = 0;
         // Zero is allowed, and since `until` is optional it differs from the option not being
         // given.
         if (!parseInRange(v, 0, kLongestRun, d)) return false;
         o.until = d;
         return true;
       }},
      {"--seed", [](RunOptions& o, const std::string& v) { return parseUnsigned(v, o.seed); }},
      {"--size", [](RunOptions& o, const std::string& v) { return o.sizeGiven = parseSize(v, o.width, o.height); }},
      {"--dpi",
       [](RunOptions& o, const std::string& v) {
         double d = 0;
         if (!parseInRange(v, kLowestDpi, kHighestDpi, d)) return false;
         o.dpi = static_cast<float>(d);
         return true;
       }},
      {"--density",
       [](RunOptions& o, const std::string& v) {
         // Both "auto" and a bad value end up as 0, so the return below has to tell them apart by
         // the text.
         o.artDensity = v == "1" ? 1 : v == "2" ? 2 : 0;
         return o.artDensity != 0 || v == "auto";
       }},
      // Checked against the demo's order when the demo starts, since the resources list the dishes.
      {"--dish", [](RunOptions& o, const std::string& v) { return !(o.dish = v).empty(); }},
      {"--events", [](RunOptions& o, const std::string& v) { return parseUnsigned(v, o.events) && o.events > 0; }},
      {"--minutes",
       [](RunOptions& o, const std::string& v) {
         double d = 0;
         // The limit is the same year counted in minutes, 525600.
         if (!parseInRange(v, 0, kLongestRun / 60, d)) return false;
         o.minutes = d;
         return true;
       }},
      {"--answers", [](RunOptions& o, const std::string& v) { return parseInRange(v, 0, 1, o.answers); }},
      {"--kills",
       [](RunOptions& o, const std::string& v) {
         std::uint64_t n = 0;
         // Checked before the cast, as a larger 64-bit number might not fit an int.
         if (!parseUnsigned(v, n) || n < 1 || n > 1000000) return false;
         o.kills = static_cast<int>(n);
         return true;
       }},
      {"--scene", [](RunOptions& o, const std::string& v) { return !(o.scene = v).empty(); }},
      {"--prefs", [](RunOptions& o, const std::string& v) { return !(o.prefsPath = v).empty(); }},
      {"--snapshots", [](RunOptions& o, const std::string& v) { return !(o.snapshotsDir = v).empty(); }},
      {"--lang",
       [](RunOptions& o, const std::string& v) {
         // A language code ("de", "pt_BR", "zh-CN"): letters, then a country after _ or -.
         const bool ok = v.size() >= 2 && v.size() <= 12 && std::isalpha(static_cast<unsigned char>(v[0])) &&
                         std::all_of(v.begin(), v.end(), [](char c) {
                           // The cast matters: isalpha() is undefined for a negative char, which
                           // bytes outside ASCII can be.
                           return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '-';
                         });
         // Only the form is checked, so a well-formed code of an unknown language passes here.
         o.language = v;
         return ok;
       }},
      {"--script", [](RunOptions& o, const std::string& v) { return !(o.scriptPath = v).empty(); }},
      {"--trace", [](RunOptions& o, const std::string& v) { return !(o.tracePath = v).empty(); }},
      {"--record", [](RunOptions& o, const std::string& v) { return !(o.recordPath = v).empty(); }},
      {"--resources", [](RunOptions& o, const std::string& v) { return !(o.resourceDir = v).empty(); }},
      {"--assets", [](RunOptions& o, const std::string& v) { return !(o.assetsDir = v).empty(); }},
  };
  return table;
}

// The match is exact, including case. Help and Version have no name here because they are reached
// through options only.
std::optional<RunCommand> commandNamed(const std::string& name) {
  if (name == "run") return RunCommand::Run;
  if (name == "play") return RunCommand::Play;
  if (name == "demo") return RunCommand::Demo;
  if (name == "check") return RunCommand::Check;
  if (name == "monkey") return RunCommand::Monkey;
  if (name == "killtest") return RunCommand::KillTest;
  return std::nullopt;
}

}  // namespace

std::optional<RunOptions> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
  RunOptions o;
  // Searched before anything is checked, so "--bogus --help" still gives the help instead of an
  // error. It also means that neither word can serve as another option's value.
  for (const std::string& a : args) {
    if (a == "--help" || a == "-h") {
      o.command = RunCommand::Help;
      return o;
    }
    if (a == "--version") {
      o.command = RunCommand::Version;
      return o;
    }
  }
  // A bare program, or options alone, plays: what a menu entry or a terminal expects.
  size_t first = 0;
  // Replaces the struct's own default, which is Run.
  o.command = RunCommand::Play;
  // A command counts only as the first argument; in "--headless run" the word run is reported as
  // an unknown option.
  if (!args.empty() && !args[0].starts_with("-")) {
    const auto command = commandNamed(args[0]);
    if (!command) {
      error = "unknown command '" + args[0] + "' (play, run, demo, check, monkey or killtest)";
      return std::nullopt;
    }
    o.command = *command;
    first = 1;
  }
  // Remembers that --events was written, since a given 20000 looks just like the default.
  bool eventsGiven = false;
  for (size_t i = first; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--headless") {
      o.headless = true;
      continue;
    }
    if (a == "--fullscreen") {
      o.fullscreen = true;
      continue;
    }
    if (a == "--verbose") {
      o.verbose = true;
      continue;
    }
    const auto it = valueOptions().find(a);
    if (it == valueOptions().end()) {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
    // Checked before the index moves on, so the read below stays inside the list.
    if (i + 1 >= args.size()) {
      error = "option " + a + " needs a value";
      return std::nullopt;
    }
    // The next argument is taken as it stands, dashes included: "--scene --headless" names a scene
    // "--headless" and sets no flag. When an option is repeated, the last value wins.
    const std::string& v = args[++i];
    if (!it->second(o, v)) {
      error = "bad value '" + v + "' for " + a;
      // For "--events 0" the line reads: bad value '0' for --events (a whole number from 1).
      if (auto hint = valueHints().find(a); hint != valueHints().end()) error += std::string(" (") + hint->second + ")";
      return std::nullopt;
    }
    eventsGiven = eventsGiven || a == "--events";
  }
  // Tested by the stored text, which works because an empty --dish is already refused as a bad
  // value.
  if (!o.dish.empty() && o.command != RunCommand::Demo) {
    error = "--dish is for the demo only";
    return std::nullopt;
  }
  // A wall-time budget alone is the run's only bound.
  if (o.minutes && !eventsGiven) o.events = std::numeric_limits<std::uint64_t>::max();
  return o;
}

// The defaults named in this text, such as 1280x720, 20000 events and 100 kills, are copies of the
// initial values in RunOptions and have to be kept equal by hand. The literal lives as long as the
// program, so callers must not free it.
const char* usageText() {
  return "Usage: sizzle [COMMAND] [options]\n"
         "\n"
         "Sizzle, a barbecue cooking game for children of about 3 to 7.\n"
         "\n"
         "Commands:\n"
         "  play                the game in a window (the default; the demo, headless, without a display)\n"
         "  run                 the engine's runner (windowed unless --headless)\n"
         "  demo                a built-in player plays the dish routes as a child would\n"
         "  check               validates every scene, template and resource reference\n"
         "  monkey              seeded random input, headless; reports crashes, errors and stuck scenes\n"
         "  killtest            kills a settings writer at random moments and checks the file each time\n"
         "\n"
         "Window and screen:\n"
         "  --fullscreen        open filling the screen (F11 switches; the choice is stored)\n"
         "  --headless          no window; step a fixed --dt as fast as possible\n"
         "  --size WxH          screen size in pixels (default 1280x720)\n"
         "  --dpi N             screen density reported to the game\n"
         "  --density 1|2|auto  art set: 1x, 2x, or auto (1x up to 900 pixels high, else 2x)\n"
         "\n"
         "Runs:\n"
         "  --scene NAME        start scene (default: the first of the build order)\n"
         "  --dt S              headless frame step in seconds (default 1/60)\n"
         "  --until S           stop after S seconds of unscaled game time\n"
         "  --seed N            random seed (0: from the clock)\n"
         "  --lang CODE         the grown-ups' texts in this language (en, es, fr, de, pt_BR, it, pl,\n"
         "                      tr, ru, zh_CN; default: the stored choice, else the system's)\n"
         "  --script FILE       JSON list of steps to play\n"
         "  --record FILE       write the session's touches, moves and keys as a script with their timings\n"
         "\n"
         "Files:\n"
         "  --prefs FILE        stored settings file\n"
         "  --snapshots DIR     where snapshots go\n"
         "  --trace FILE        JSON Lines trace of the run\n"
         "  --resources DIR     built resources folder (default: beside the program, else the build's)\n"
         "  --assets DIR        check: the assets folder (default $SIZZLE_ASSETS or the source tree's)\n"
         "\n"
         "Demo, monkey and kill harness:\n"
         "  --dish NAME         demo: a dish of the demo's order (Demo/order.json), or all (the default)\n"
         "  --events N          monkey: input events to play (default 20000, no bound with --minutes)\n"
         "  --minutes M         monkey: stop after M minutes of wall time\n"
         "  --answers P         monkey: with chance P a gesture taps the answer the game posts to a\n"
         "                      question only a grown-up should answer (default 0: never)\n"
         "  --kills N           killtest: kills to make (default 100)\n"
         "\n"
         "Information:\n"
         "  --verbose           print the log's info and debug lines too (default: warnings and errors)\n"
         "  --version           the version, then exit\n"
         "  -h, --help          this text, then exit\n"
         "\n"
         "Exit status: 0 done, 1 failed to start or check faults, 2 bad command line or script,\n"
         "3 script failed or the monkey or killtest found a fault.\n";
}

// The command names also stand in commandNamed(), in the unknown-command error and in usageText();
// a new command has to be added to each.
const char* usageLine() {
  return "usage: sizzle [play|run|demo|check|monkey|killtest] [options]; sizzle --help lists them\n";
}

// SIZZLE_VERSION is not defined here: the build or a header has to supply it as text, or this does
// not compile.
std::string versionText() { return std::string("sizzle ") + SIZZLE_VERSION + "\n"; }

}  // namespace eng
