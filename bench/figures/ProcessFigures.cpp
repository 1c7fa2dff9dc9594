// Figures of whole processes: start-up against the bare window, the demo routes headless (speed
// and memory), memory in a window, and the size of the program and its resources.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "../BenchEngine.h"
#include "ChildProcess.h"
#include "Figures.h"

namespace fs = std::filesystem;

namespace {

// An odd count gives a true middle value, index 3 of the sorted 7. The row's text spells out
// "median of 7", so change both together.
constexpr int kStartRuns = 7;
const std::string kGame = SIZZLE_GAME_PATH;
const std::string kBare = SIZZLE_BARE_WINDOW_PATH;

// Takes a copy because sorting reorders it. An even count yields the upper of the two middle
// values, and an empty list yields 0.
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// The `t` of the trace's last line: the game seconds the run played.
double lastTraceTime(const fs::path& trace) {
  std::ifstream in(trace);
  std::string line, last;
  while (std::getline(in, line))
    if (!line.empty()) last = line;
  // With exceptions switched off, bad or empty text parses to a discarded value, which is not an
  // object. A missing or empty trace thus gives 0 seconds instead of a throw.
  const auto j = nlohmann::json::parse(last, nullptr, false);
  return j.is_object() && j.contains("t") ? j["t"].get<double>() : 0;
}

std::uintmax_t folderBytes(const fs::path& dir) {
  std::uintmax_t total = 0;
  // With the error code, a folder that cannot be opened gives an empty walk and a total of 0.
  std::error_code ec;
  for (const auto& e : fs::recursive_directory_iterator(dir, ec))
    if (e.is_regular_file(ec)) total += e.file_size(ec);
  return total;
}

std::vector<std::string> gameArgs(const BenchDir& dir, std::vector<std::string> rest) {
  std::vector<std::string> args{kGame};
  args.insert(args.end(), rest.begin(), rest.end());
  // Skipping the two dashes turns the option into its file name: "--prefs" becomes prefs.json and
  // "--snapshots" becomes snapshots, the same paths benchOptions uses.
  for (const char* o : {"--prefs", "--snapshots"}) {
    args.push_back(o);
    args.push_back((dir.path() / (std::string(o + 2) + (o[2] == 'p' ? ".json" : ""))).string());
  }
  return args;
}

// The game to its first frame (the splash), the game started on the main menu (the splash's own
// seconds of game time left out) to the menu's first frame, and the bare window, interleaved so
// that a busy moment of the machine hits all three alike.
void startupRows(std::vector<Figure>& out, const BenchDir& dir) {
  const std::vector<std::string> env{"SDL_AUDIODRIVER=dummy"};
  std::vector<double> game, menu, bare;
  for (int i = 0; i < kStartRuns; ++i) {
    const auto g = runChild(gameArgs(dir, {"run", "--until", "0.000002"}), env);
    const auto b = runChild({kBare}, env);
    const auto m = runChild(gameArgs(dir, {"run", "--scene", "MainMenuScene", "--until", "0.000002"}), env);
    if (!g || !b || !m || g->exitCode != 0 || b->exitCode != 0 || m->exitCode != 0) {
      out.push_back({"start-up to the first drawn frame (window)", "failed to run", "", ""});
      return;
    }
    game.push_back(g->seconds * 1000);
    bare.push_back(b->seconds * 1000);
    menu.push_back(m->seconds * 1000);
  }
  const double g = median(game), b = median(bare), m = median(menu);
  const auto row = [&](const std::string& what, double ms, double goal) {
    out.push_back({what, fixed(ms, 0) + " ms",
                   "bare window " + fixed(b, 0) + " ms (" + fixed(ms / b, 2) + " x); goal " + fixed(goal, 1) +
                       " x = " + fixed(goal * b, 0) + " ms",
                   verdictAtMost(ms, goal * b, "ms")});
  };
  row("start-up to the first drawn frame, whole process to exit (window, median of 7)", g, 1.2);
  row("start-up to the main menu's first frame, whole process to exit (window, started on the menu, median of 7)", m,
      1.6);
}

void windowMemoryFigures(std::vector<Figure>& out, const BenchDir& dir) {
  const std::string script = (fs::path(SIZZLE_RESOURCE_DIR) / "Demo" / "Start.json").string();
  const auto g = runChild(gameArgs(dir, {"run", "--script", script}), {"SDL_AUDIODRIVER=dummy"});
  const auto b = runChild({kBare}, {"SDL_AUDIODRIVER=dummy"});
  const auto p = runChild({kBare, "--picture"}, {"SDL_AUDIODRIVER=dummy"});
  if (!g || !b || !p) return;
  // A software GL driver compiles its drawing code at the first picture it draws: that part of the
  // game's memory is the driver's, and shown beside the bare window.
  out.push_back({"peak resident memory, window, start-up to the selection", fixed(g->peakMiB, 0) + " MiB",
                 "bare window " + fixed(b->peakMiB, 0) + " MiB (" + fixed(p->peakMiB, 0) +
                     " MiB drawing one picture); goal bare + 40 MB = " + fixed(b->peakMiB + 40 / 1.048576, 0) + " MiB",
                 verdictAtMost(g->peakMiB, b->peakMiB + 40 / 1.048576, "MiB")});
}

void routeFigures(std::vector<Figure>& out, const BenchDir& dir) {
  // The trace goes into the scratch folder and is read back below, before the caller's BenchDir
  // removes it.
  const fs::path trace = dir.path() / "routes.jsonl";
  const auto run = runChild(gameArgs(dir, {"demo", "--headless", "--dish", "all", "--trace", trace.string()}));
  if (!run || run->exitCode != 0) {
    out.push_back({"all demo routes headless", "failed to run", "", ""});
    return;
  }
  const double gameSeconds = lastTraceTime(trace);
  const double speed = gameSeconds / run->seconds;
  // This goal is a minimum, so verdictAtMost does not fit. 1200 game seconds in 5 wall seconds
  // make 240 x, which is met; 150 x reads "missed: 0.75 x the goal".
  out.push_back({"all demo routes headless: game seconds per wall second",
                 fixed(speed, 0) + " x (" + fixed(gameSeconds, 0) + " game s in " + fixed(run->seconds, 1) + " s)",
                 "goal >= 200 x", speed >= 200 ? "met" : "missed: " + fixed(speed / 200, 2) + " x the goal"});
  // The peak is shown in MiB but judged in MB, hence the factor 1.048576: 58 MiB is about 60.8 MB
  // and misses the goal of 60.
  out.push_back({"peak resident memory over all routes, headless", fixed(run->peakMiB, 0) + " MiB", "goal <= 60 MB",
                 verdictAtMost(run->peakMiB * 1.048576, 60, "MB")});
}

bool isPicture(const fs::path& file) {
  const auto ext = file.extension();
  return ext == ".webp" || ext == ".jpg" || ext == ".png";
}

// A device carries one art set (SIZZLE_ART_DENSITIES): the 1x set's pictures lie in place, the 2x
// set's under 2x/, and everything else is shared.
void sizeFigures(std::vector<Figure>& out, const BenchDir& dir) {
  const fs::path stripped = dir.path() / "sizzle-stripped";
  const auto strip = runChild({"/usr/bin/strip", "-o", stripped.string(), kGame});
  std::error_code ec;
  const double program = strip && strip->exitCode == 0 ? static_cast<double>(fs::file_size(stripped, ec)) / 1e6 : 0;
  const fs::path root = SIZZLE_RESOURCE_DIR;
  const double highSet = static_cast<double>(folderBytes(root / "2x")) / 1e6;
  double lowSet = 0, shared = 0;
  for (const auto& e : fs::recursive_directory_iterator(root, ec)) {
    if (!e.is_regular_file(ec) || e.path().lexically_relative(root).begin()->string() == "2x") continue;
    (isPicture(e.path()) ? lowSet : shared) += static_cast<double>(e.file_size(ec)) / 1e6;
  }
  const std::string parts = fixed(program, 2) + " MB program + " + fixed(shared, 2) + " MB sound, fonts, scenes + ";
  out.push_back({"program (stripped) + resources, one device class, unpacked: 1x set",
                 fixed(program + shared + lowSet, 2) + " MB (" + parts + fixed(lowSet, 2) + " MB art)", "goal <= 8 MB",
                 verdictAtMost(program + shared + lowSet, 8, "MB")});
  out.push_back({"program (stripped) + resources, one device class, unpacked: 2x set",
                 fixed(program + shared + highSet, 2) + " MB (" + parts + fixed(highSet, 2) + " MB art)",
                 "goal <= 12 MB", verdictAtMost(program + shared + highSet, 12, "MB")});
  out.push_back({"program (stripped) + resources, both sets (the desktop package)",
                 fixed(program + shared + lowSet + highSet, 2) + " MB", "", ""});
}

}  // namespace

void processFigures(std::vector<Figure>& out, bool window) {
  BenchDir dir("figures-process");
  if (window) startupRows(out, dir);
  routeFigures(out, dir);
  if (window) windowMemoryFigures(out, dir);
  sizeFigures(out, dir);
}

void startupFigures(std::vector<Figure>& out) { startupRows(out, BenchDir("figures-start-up")); }
