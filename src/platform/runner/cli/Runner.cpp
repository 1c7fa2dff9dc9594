/*
 * Turns command-line arguments into one run and its exit code. runWithArgs parses them and picks
 * the command; runGame plans the run, reads its script, builds the engine, loads the first scene
 * and then hands over to the game loop. What can fail without an engine is tried first, so a bad
 * script or folder is reported before anything loads. Game, check and monkey runs take their
 * engine options from the same function.
 */
#include "platform/runner/cli/Runner.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/core/TraceEvents.h"
#include "platform/render/Renderer.h"
#include "platform/runner/cli/CommandLine.h"
#include "platform/runner/cli/DemoScript.h"
#include "platform/runner/harness/InputRecorder.h"
#include "platform/runner/harness/KillTest.h"
#include "platform/runner/harness/Monkey.h"
#include "platform/runner/harness/Script.h"
#include "platform/runner/harness/ScriptRunner.h"
#include "platform/runner/harness/TempFolder.h"
#include "platform/runner/loop/GameLoop.h"
#include "platform/runner/loop/StopSignals.h"
#include "platform/scene/AssetCheck.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneName.h"
#include "platform/services/App.h"
#include "platform/services/ResourceDir.h"

namespace eng {

namespace {

// A variable that is set but empty counts as unset. Naming an SDL video driver is enough, even
// with no desktop variable.
bool hasDisplay() {
#ifdef __EMSCRIPTEN__
  return true;  // the page's canvas
#endif
  for (const char* var : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* v = std::getenv(var); v && *v) return true;
  return false;
}

// The one place a run's engine options are made; the monkey's sessions start from them too.
EngineOptions engineOptions(const RunOptions& o, bool headless) {
  EngineOptions e;
  // Passed apart from `o`, since a missing display can make a run headless that did not ask for
  // it.
  e.headless = headless;
  e.width = o.width;
  e.height = o.height;
  e.dpi = o.dpi;
  e.artDensity = o.artDensity;
  e.resourceDir = o.resourceDir;
  e.prefsPath = o.prefsPath;
  e.snapshotsDir = o.snapshotsDir;
  e.language = o.language;
  e.tracePath = o.tracePath;
  e.seed = o.seed;
  e.fullscreen = o.fullscreen;
  e.adNetwork = o.adNetwork;
  return e;
}

std::optional<std::vector<ScriptStep>> readScript(const std::string& text, const std::string& name, std::ostream& err) {
  std::string error;
  auto steps = parseScript(text, error);
  if (!steps) err << "sizzle: script " << name << ": " << error << "\n";
  return steps;
}

// Said before anything loads, so that a mistyped --resources is not reported as a missing scene:
// true (after saying why) when the folder is missing or not a folder.
bool resourceFolderMissing(const RunOptions& o, std::ostream& err) {
  const std::string folder = o.resourceDir.empty() ? defaultResourceDir() : o.resourceDir;
  // The error_code overloads do not throw; a path that cannot be examined is reported as not
  // existing.
  std::error_code ec;
  const char* why = !std::filesystem::exists(folder, ec)         ? "does not exist"
                    : !std::filesystem::is_directory(folder, ec) ? "is not a folder"
                                                                 : nullptr;
  if (why) err << "sizzle: the resources folder " << folder << " " << why << "\n";
  return why != nullptr;
}

int runCheck(const RunOptions& o, std::ostream& out, std::ostream& err) {
  if (resourceFolderMissing(o, err)) return 1;
  // The folder given on the command line wins, then a non-empty SIZZLE_ASSETS, then the source
  // tree's own assets, whose path is fixed when the program is built.
  std::string assets = o.assetsDir;
  if (assets.empty())
    if (const char* env = std::getenv("SIZZLE_ASSETS"); env && *env) assets = env;
  if (assets.empty()) assets = SIZZLE_SOURCE_DIR "/assets";
  Engine engine(engineOptions(o, true));
  // The scenes the game's code names belong to the game's own assets, not to a folder given to check.
  const std::vector<const SceneName*> none;
  const int faults =
      checkAssets(assets, engine.resources(), out, o.assetsDir.empty() ? SceneName::all() : none, checkDemoScripts);
  return faults > 0 ? 1 : 0;
}

// How a game run goes, once the command and the display are known.
struct RunPlan {
  bool headless = false;
  bool demo = false;       // the built-in player; prints the scenes it reaches and the files it saves
  std::string scene;       // empty: the first of the build order
  std::string scriptName;  // empty: no script (the demo builds its own)
  std::string scriptText;
};

std::optional<RunPlan> planRun(const RunOptions& o, std::ostream& err) {
  RunPlan plan;
  plan.headless = o.headless;
  plan.scene = o.scene;
  // Play without a display becomes a headless demo, since nobody could touch anything. Demo goes
  // headless without a word, and the other commands say so and go on with what they were asked to
  // do.
  switch (o.command) {
    case RunCommand::Play:
      if (hasDisplay()) break;
      err << "no display: playing the demo headless\n";
      plan.headless = plan.demo = true;
      break;
    case RunCommand::Demo:
      plan.demo = true;
      plan.headless = plan.headless || !hasDisplay();
      break;
    default:
      if (!plan.headless && !hasDisplay()) {
        err << "no display: running headless\n";
        plan.headless = true;
      }
      break;
  }
  if (!o.scriptPath.empty()) {
    std::error_code ec;
    // On Linux a folder can be opened as a stream and then reads as empty text, so it is told
    // apart before the file is opened.
    if (std::filesystem::is_directory(o.scriptPath, ec)) {
      err << "sizzle: the script " << o.scriptPath << " is a folder, not a file\n";
      return std::nullopt;
    }
    std::ifstream in(o.scriptPath);
    if (!in) {
      err << "sizzle: cannot read the script " << o.scriptPath << "\n";
      return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    plan.scriptText = text.str();
    // The name, not the text, tells runGame that there is a script, so an empty file still reaches
    // the parser.
    plan.scriptName = o.scriptPath;
  }
  return plan;
}

// Both callbacks hold `out` by reference, so the stream must live as long as the engine can call
// them.
void printDemoProgress(Engine& engine, std::ostream& out) {
  engine.scenes().addSceneLoadedListener([&out](const std::string& s) { out << "scene: " << s << std::endl; });
  engine.trace().setObserver([&out](const char* ev, const std::vector<TraceField>& fields) {
    // Compared as a string_view, because comparing two char pointers would compare addresses, not
    // text.
    if (std::string_view(ev) != traceName::kFile) return;
    for (const auto& [key, value] : fields)
      if (std::string_view(key) == traceName::kPath) out << "saved: " << std::get<std::string>(value) << std::endl;
  });
}

int runGame(const RunOptions& o, std::ostream& out, std::ostream& err) {
  const std::optional<RunPlan> plan = planRun(o, err);
  if (!plan) return 2;
  std::optional<std::vector<ScriptStep>> steps;
  // Read before the resources folder is looked at, so with both wrong the run ends with 2, not 1.
  if (!plan->scriptName.empty() && !(steps = readScript(plan->scriptText, plan->scriptName, err))) return 2;
  if (resourceFolderMissing(o, err)) return 1;

  EngineOptions options = engineOptions(o, plan->headless);
  // Declared before `owned`: locals are destroyed in reverse order, so an engine still owned here
  // goes before the folder its settings are in.
  std::optional<TempFolder> demoPrefs;
  // The condition also makes the folder and sets the path, but only for a demo that was given no
  // settings file; an empty path means that the folder could not be made. The snapshots below work
  // the same way.
  if (plan->demo && options.prefsPath.empty() &&
      (options.prefsPath = demoPrefs.emplace("sizzle-demo-", TempFolder::Keep::Nothing).file("prefs.json")).empty()) {
    err << "sizzle: cannot make a folder for the demo's settings in the temporary folder\n";
    return 1;
  }
  std::optional<TempFolder> demoSnapshots;
  if (plan->demo && options.snapshotsDir.empty() &&
      (options.snapshotsDir = demoSnapshots.emplace("sizzle-demo-snapshots-", TempFolder::Keep::WhatWasSaved).path())
          .empty()) {
    err << "sizzle: cannot make a folder for the demo's snapshots in the temporary folder\n";
    return 1;
  }
  options.decodeFirstScene = true;
  options.firstScene = plan->scene;
  auto owned = std::make_unique<Engine>(options);  // on the heap: the browser keeps it past this call
  Engine& engine = *owned;
  if (plan->demo) {
    // Hooked up before the first scene loads, so that scene can be printed too.
    printDemoProgress(engine, out);
    std::string error;
    // A script from the command line replaces the built-in one, and the dish is then not looked
    // up. The built-in one needs the engine's resources, so it cannot be read earlier with the
    // other.
    if (!steps && !(steps = demoScript(engine.resources(), o.dish, error))) {
      err << "sizzle: " << error << "\n";
      return 2;
    }
  }
  std::unique_ptr<ScriptRunner> script;
  if (steps) script = std::make_unique<ScriptRunner>(engine, std::move(*steps));
  std::optional<InputRecorder> recorder;
  // The recorder listens from here on, before the first scene loads. It is declared after the
  // engine, so it is destroyed first; its destructor still uses the engine's input.
  if (!o.recordPath.empty() && !recorder.emplace(engine, o.recordPath).open()) {
    err << "sizzle: cannot write the recording " << o.recordPath << "\n";
    return 1;
  }

  std::string scene = plan->scene;
  if (scene.empty()) {
    // Without its build order the game has no first scene: starting elsewhere would hide the fault.
    if (engine.scenes().buildOrder().empty()) {
      const std::string& why = engine.scenes().buildOrderError();
      err << "sizzle: cannot start: " << (why.empty() ? "the build order names no scene" : why) << "\n";
      return 1;
    }
    scene = engine.scenes().buildOrder()[0];
  }
  if (!engine.scenes().LoadSceneNow(scene)) {
    err << "sizzle: could not load the scene " << scene << "\n";
    return 1;
  }
  StopSignals stopSignals;
  // clear() is static: a stop received belongs to the process, so one left by an earlier run in it
  // must not count for this one.
  StopSignals::clear();
#ifdef __EMSCRIPTEN__
  // The engine and the script are handed over, since this function's locals cannot own them for as
  // long as the page runs. A step is passed only if one was given, else 0.
  GameLoop::runInBrowser(std::move(owned), std::move(script), o.until, o.dtGiven ? o.dt : 0);
#endif
  GameLoop loop(engine, script.get(), o.until);
  // A display variable promises no window, so the renderer is asked as well; without a window the
  // run goes on headless with the fixed step `o.dt`.
  const bool windowed = !plan->headless && engine.renderer().hasWindow();
  if (!plan->headless && !windowed) err << "no window: running headless\n";
  int code = windowed ? loop.runWindowed() : loop.runHeadless(o.dt);
  if (recorder && !recorder->save()) {
    err << "sizzle: could not write the recording " << o.recordPath << "\n";
    // An earlier failure keeps its code: a script that failed with 3 still ends with 3 when the
    // recording cannot be written either.
    code = code ? code : 1;
  }
  if (!engine.app().quitRequested()) engine.app().Quit();  // the trace always ends with its quit
  // Looked at after the quit, so that a failure in writing the trace's last lines counts too.
  if (!engine.trace().error().empty()) {
    err << "sizzle: the trace " << options.tracePath << ": " << engine.trace().error() << "\n";
    return code != 0 ? code : 1;
  }
  return code;
}

// Hands the options to the monkey, which makes the engines itself, one for each session.
int runMonkeyWith(const RunOptions& o, std::ostream& out, std::ostream& err) {
  if (resourceFolderMissing(o, err)) return 1;
  MonkeyOptions m;
  m.seed = o.seed;
  m.events = o.events;
  m.minutes = o.minutes;
  m.answers = o.answers;
  m.dt = o.dt;
  // Passed on only when given: the command line's own width and height would otherwise fix the
  // screen, where runMonkey picks one for each session while these are zero.
  if (o.sizeGiven) {
    m.width = o.width;
    m.height = o.height;
  }
  m.scene = o.scene;
  m.engine = engineOptions(o, true);
  return runMonkey(m, out, err);
}

}  // namespace

int runWithArgs(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, AdNetworkFactory ads) {
  std::string error;
  std::optional<RunOptions> options = parseCommandLine(args, error);
  if (!options) {
    err << "sizzle: " << error << "\n" << usageLine();
    return 2;
  }
  // Set before any command runs, because engineOptions copies it from here into each engine's
  // options.
  options->adNetwork = ads;
  if (options->verbose) Log::setPrintLevel(Log::Level::Debug);
  switch (options->command) {
    case RunCommand::Help:
      out << usageText();
      return 0;
    case RunCommand::Version:
      out << versionText();
      return 0;
    case RunCommand::Check:
      return runCheck(*options, out, err);
    case RunCommand::Monkey:
      return runMonkeyWith(*options, out, err);
    case RunCommand::KillTest:
      return runKillTest(options->kills, options->seed, out, err);
    // The commands that play the game share runGame; planRun tells them apart.
    default:
      return runGame(*options, out, err);
  }
}

int runMain(int argc, char** argv, AdNetworkFactory ads) {
  // With argc 0 there is no program name to skip, and starting at argv + 1 would put the start of
  // the range past its end.
  return runWithArgs(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc), std::cout, std::cerr, ads);
}

}  // namespace eng
