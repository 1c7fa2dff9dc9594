/*
 * Plays random sessions, each in a child process, until the events, the time or a stop signal ends
 * the run, and reports what they reached and what went wrong. runMonkey draws each session's plan
 * from one seeded generator. playInChild forks, and the child sends lines through a pipe, which
 * hear() sorts into a record of the session and totals for the run. That record and the exit
 * status then decide the faults. Sessions share one settings file, so they must run one after
 * another.
 */
#include "platform/runner/harness/Monkey.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <ostream>
#include <random>
#include <sstream>
#include <vector>

#include "platform/core/Log.h"
#include "platform/runner/harness/MonkeySession.h"
#include "platform/runner/harness/TempFolder.h"
#include "platform/runner/loop/StopSignals.h"

namespace eng {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint64_t kShortestSession = 5000, kLongestSession = 60000;  // events
constexpr double kFirstStartChance = 0.2;
constexpr std::uint64_t kReplayMargin = 2000;  // events a replay plays past the fault
// Screens the sessions take turns on when none is given: wide and narrow phones, a tablet.
constexpr std::array<std::pair<int, int>, 4> kScreens = {{{1280, 720}, {1560, 720}, {1024, 768}, {800, 480}}};

// What the run has seen, over all its sessions.
struct Tally {
  std::uint64_t events = 0, frames = 0, sessions = 0;
  double gameSeconds = 0;
  std::map<std::string, std::uint64_t> scenes, gates, endings;
  std::map<std::string, double> sceneSeconds;  // game time spent in each
  std::uint64_t links = 0, faults = 0;
  std::map<std::string, std::uint64_t> errors;  // each distinct error line, with its count
};

// One session as the parent hears it from the child.
struct Heard {
  // `ending` stays empty until the child says how it ended, which is how a silent session is
  // noticed; `stuck` is empty unless the child reports it.
  std::string lastScene, stuck, ending;
  double lastSceneAt = 0;
  std::uint64_t events = 0, frames = 0;
  double seconds = 0;
  std::vector<std::string> newErrors;
};

// A line is a kind, a space and the rest; kinds not known here are ignored.
void hear(const std::string& line, Heard& h, Tally& tally) {
  const auto space = line.find(' ');
  const std::string kind = line.substr(0, space), rest = space == std::string::npos ? "" : line.substr(space + 1);
  if (kind == "scene") {
    // Split at the last space, so that a scene's name may hold spaces: "scene Main Menu 12.5"
    // gives "Main Menu" and 12.5.
    const auto at = rest.rfind(' ');
    const double now = std::stod(rest.substr(at + 1));
    // A scene is charged when the next one comes: A at 0 s and B at 12.5 s give A 12.5 s, and an
    // end at 40 s gives B 27.5 s.
    if (!h.lastScene.empty()) tally.sceneSeconds[h.lastScene] += now - h.lastSceneAt;
    h.lastScene = rest.substr(0, at);
    h.lastSceneAt = now;
    ++tally.scenes[h.lastScene];
  } else if (kind == "events") {
    // A running count, replaced each time, so that a session that crashes before its "end" line
    // still leaves its latest figure.
    h.events = std::stoull(rest);
  } else if (kind == "gate") {
    ++tally.gates[rest];
  } else if (kind == "link") {
    ++tally.links;
  } else if (kind == "error") {
    // New only the first time in the whole run; a repeat in this or a later session raises the
    // count but makes no further fault.
    if (tally.errors[rest]++ == 0) h.newErrors.push_back(rest);
  } else if (kind == "stuck") {
    h.stuck = rest;
  } else if (kind == "end") {
    std::istringstream in(rest);
    in >> h.ending >> h.events >> h.frames >> h.seconds;
    if (!h.lastScene.empty()) tally.sceneSeconds[h.lastScene] += h.seconds - h.lastSceneAt;
  }
}

// Runs the session in a child process, so that a crash or a sanitizer's exit is heard and the run
// goes on. Returns the child's wait status.
int playInChild(const MonkeySessionPlan& plan, Heard& heard, Tally& tally, std::ostream& out) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  // Text still in a buffer at the fork would be copied into the child and could be printed twice.
  out.flush();
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    close(fds[0]);
    Log::setPrintLevel(Log::Level::Error);  // the session's lines come through the pipe; errors show too
    FILE* to = fdopen(fds[1], "w");
    setvbuf(to, nullptr, _IOLBF, 0);  // line by line: a crash loses nothing already said
    playMonkeySession(plan, [to](const std::string& line) { std::fprintf(to, "%s\n", line.c_str()); });
    std::fclose(to);
    std::exit(0);  // through the exit handlers, where the leak check runs
  }
  // The parent must close its own writing end, or the loop below would never see the end of the
  // pipe after the child is gone.
  close(fds[1]);
  FILE* from = fdopen(fds[0], "r");
  std::string line;
  // `c` is an int so that EOF differs from the byte 255. A last piece without a line break, as a
  // crash may leave, is dropped and not parsed.
  for (int c; (c = std::fgetc(from)) != EOF;) {
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    hear(line, heard, tally);
    line.clear();
  }
  std::fclose(from);
  int status = 0;
  // Waited for only after the pipe is read to its end: a child blocked on a full pipe would never
  // exit.
  waitpid(pid, &status, 0);
  return status;
}

// Empty means a normal exit with code 0; runMonkey takes any other text as a crash.
std::string describeExit(int status) {
  if (status == -1) return "could not start a child process";
  if (WIFSIGNALED(status)) return "crashed (signal " + std::to_string(WTERMSIG(status)) + ")";
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
    return "ended with exit code " + std::to_string(WEXITSTATUS(status)) + " (a sanitizer report is printed above)";
  return "";
}

// The lowest bit is set so that the seed is never 0, which runMonkey takes as no seed given: 8
// becomes 9.
std::uint64_t clockSeed() { return static_cast<std::uint64_t>(Clock::now().time_since_epoch().count()) | 1; }

void printSummary(const Tally& t, double wallSeconds, std::ostream& out) {
  out << "monkey: " << t.events << " events in " << t.sessions << " sessions, " << t.frames << " frames, "
      << static_cast<long long>(t.gameSeconds) << " s of game time, " << static_cast<long long>(wallSeconds)
      << " s of wall time (" << static_cast<long long>(wallSeconds > 0 ? t.events / wallSeconds : 0)
      << " events a second)\n";
  out << "sessions ended:";
  for (const auto& [how, n] : t.endings) out << " " << how << " " << n;
  out << "\nscenes reached (visits, game seconds):";
  for (const auto& [scene, n] : t.scenes)
    out << "\n  " << scene << " " << n << ", " << static_cast<long long>(t.sceneSeconds.at(scene)) << " s";
  out << "\ngrown-ups' gate:";
  for (const auto& [op, n] : t.gates) out << " " << op << " " << n;
  out << "; links opened " << t.links << "\n";
  out << "faults: " << t.faults << "\n";
}

}  // namespace

int runMonkey(const MonkeyOptions& o, std::ostream& out, std::ostream& err) {
  const std::uint64_t seed = o.seed ? o.seed : clockSeed();
  TempFolder folder("sizzle-monkey-", TempFolder::Keep::Nothing);
  if (folder.path().empty()) {
    err << "sizzle: cannot make a folder for the monkey's settings in the temporary folder\n";
    return 1;
  }
  const std::string snapshots = folder.file("snapshots");
  std::error_code ec;
  std::filesystem::create_directory(snapshots, ec);

  const auto started = Clock::now();
  // Without a time limit this is never true. The session gets the same check; after the fork the
  // child has its own copy of the values it refers to.
  auto pastDeadline = [&] {
    return o.minutes && std::chrono::duration<double>(Clock::now() - started).count() >= *o.minutes * 60;
  };
  out << "monkey: seed " << seed << ", ";
  // The largest count stands for no limit on events, so `minutes` must be set with it.
  if (o.events == std::numeric_limits<std::uint64_t>::max()) out << "events for " << *o.minutes << " minutes\n";
  else out << o.events << " events" << (o.minutes ? " at most" : "") << "\n";
  StopSignals stopSignals;
  StopSignals::clear();
  // Each session makes its draws in the same order, even when a given size leaves the drawn screen
  // unused, so an option like that does not shift the plans of later sessions.
  std::mt19937_64 plans(seed);
  Tally tally;
  while (tally.events < o.events && !pastDeadline() && !StopSignals::received()) {
    MonkeySessionPlan plan;
    plan.engine = o.engine;
    plan.engine.headless = true;
    plan.engine.tracePath.clear();  // sessions would share one trace file
    plan.engine.fullscreen = false;
    plan.engine.seed = plans() | 1;
    // Cut to the events left: with 10000 asked for, 7000 played and 20000 drawn, the session plays
    // 3000. The last one may so be shorter than kShortestSession.
    plan.events = std::min(std::uniform_int_distribution<std::uint64_t>(kShortestSession, kLongestSession)(plans),
                           o.events - tally.events);
    const auto screen = kScreens[std::uniform_int_distribution<size_t>(0, kScreens.size() - 1)(plans)];
    plan.engine.width = o.width ? o.width : screen.first;
    plan.engine.height = o.height ? o.height : screen.second;
    // About one session in five starts without settings, as on a first start; the others go on
    // from what earlier sessions saved.
    if (std::uniform_real_distribution<double>(0, 1)(plans) < kFirstStartChance)
      std::filesystem::remove(folder.file("settings.json"), ec);
    plan.dt = o.dt;
    plan.answers = o.answers;
    plan.scene = o.scene;
    plan.engine.prefsPath = folder.file("settings.json");
    plan.engine.snapshotsDir = snapshots;
    plan.limits = o.limits;
    plan.pastDeadline = pastDeadline;

    Heard heard;
    const std::uint64_t before = tally.events;
    const int status = playInChild(plan, heard, tally, out);
    ++tally.sessions;
    tally.events += heard.events;
    tally.frames += heard.frames;
    tally.gameSeconds += heard.seconds;
    // A bad exit outweighs the ending the child reported, since the leak check can fail after the
    // "end" line was sent.
    const std::string crash = describeExit(status);
    ++tally.endings[!crash.empty() ? "crashed" : heard.ending];
    out << "session " << tally.sessions << " (" << plan.engine.width << "x" << plan.engine.height
        << "): " << heard.events << " events, " << static_cast<long long>(heard.seconds) << " s of game time, ended "
        << (crash.empty() ? heard.ending : "in a crash") << " in " << heard.lastScene << "\n";
    // The count covers the sessions before as well, since a replay starts from the seed: 40000
    // events before and 5200 in this session give --events 47200.
    const std::string replay = "replay: sizzle monkey --seed " + std::to_string(seed) + " --events " +
                               std::to_string(before + heard.events + kReplayMargin) +
                               (o.scene.empty() ? "" : " --scene " + o.scene) +
                               (o.answers > 0 ? " --answers " + std::to_string(o.answers) : "");
    auto fault = [&](const std::string& what) {
      ++tally.faults;
      out << "FAULT in session " << tally.sessions << ", scene " << heard.lastScene << ", after "
          << before + heard.events << " events: " << what << "\n  " << replay << "\n";
    };
    for (const std::string& e : heard.newErrors) fault("error: " + e);
    if (!heard.stuck.empty()) fault("stuck in " + heard.stuck);
    if (!crash.empty()) fault(crash);
    // An exit with code 0 but no "end" line is a fault too, or such a session would pass
    // unnoticed.
    if (crash.empty() && heard.ending.empty()) fault("the session said nothing");
    // With no child no events are played, so the loop might never reach its count; the fault is
    // already noted, and the run ends with 3.
    if (status == -1) break;
  }
  printSummary(tally, std::chrono::duration<double>(Clock::now() - started).count(), out);
  return tally.faults ? 3 : 0;
}

}  // namespace eng
