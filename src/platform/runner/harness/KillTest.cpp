#include "platform/runner/harness/KillTest.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/runner/harness/TempFolder.h"
#include "platform/services/Prefs.h"

namespace eng {

namespace {

constexpr int kMostChangesBeforeKill = 40;

// The settings after the first n changes. Change n flips the music switch (n % 3 == 1), the
// sound switch (n % 3 == 2) or rewrites the note (n % 3 == 0), whose length varies so that a
// torn write shows.
struct State {
  int music = -1, sound = -1;  // -1: never set
  std::string note;
  bool operator==(const State&) const = default;
};

std::string noteAt(std::uint64_t n) { return "change " + std::to_string(n) + " " + std::string(n % 700, 'x'); }

State stateAfter(std::uint64_t n) {
  State s;
  // The latest change of each kind at or before n.
  if (n >= 1) s.music = static_cast<int>(((n - (n - 1) % 3) / 3) % 2);
  if (n >= 2) s.sound = static_cast<int>(((n - (n - 2) % 3) / 3) % 2);
  if (n >= 3) s.note = noteAt(n - n % 3);
  return s;
}

void change(Prefs& prefs, std::uint64_t n) {
  const State s = stateAfter(n);
  switch (n % 3) {
    case 1:
      prefs.SetInt("music", s.music);
      break;
    case 2:
      prefs.SetInt("sound", s.sound);
      break;
    default:
      prefs.SetString("note", s.note);
      break;
  }
}

// The child: from change `from` on, forever, telling the parent each change it finished.
[[noreturn]] void writeForever(const std::string& path, std::uint64_t from, int told) {
  Log::setPrintLevel(Log::Level::Error);
  Trace trace;
  Prefs prefs(path, trace);
  for (std::uint64_t n = from;; ++n) {
    change(prefs, n);
    if (write(told, &n, sizeof n) != sizeof n) _exit(1);
  }
}

struct Loaded {
  State state;
  std::vector<std::string> errors;
};

Loaded load(const std::string& path) {
  Loaded l;
  Log::setObserver([&l](Log::Level level, const std::string& text) {
    if (level == Log::Level::Error) l.errors.push_back(text);
  });
  Trace trace;
  const Prefs prefs(path, trace);
  Log::setObserver(nullptr);
  if (prefs.HasKey("music")) l.state.music = prefs.GetInt("music");
  if (prefs.HasKey("sound")) l.state.sound = prefs.GetInt("sound");
  l.state.note = prefs.GetString("note");
  return l;
}

std::string describe(const State& s) {
  return "music " + std::to_string(s.music) + ", sound " + std::to_string(s.sound) + ", note '" +
         s.note.substr(0, s.note.find(' ', 7)) + "'";
}

// Temporary files left behind (the last good copy and the damaged copies are meant to stay).
size_t strayFiles(const std::filesystem::path& dir) {
  size_t n = 0;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec)) n += e.path().filename().string()[0] == '.';
  return n;
}

// One bad byte at a random place, or the file cut short: what a disk or a hand may do to it.
void damage(const std::string& path, std::mt19937_64& rng) {
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  if (text.empty()) return;
  const size_t at = std::uniform_int_distribution<size_t>(0, text.size() - 1)(rng);
  if (rng() % 2) text[at] = '\xff';  // never part of valid JSON, so never a wrong value that reads
  else text.resize(at);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace

int runKillTest(int kills, std::uint64_t seed, std::ostream& out, std::ostream& err) {
  TempFolder folder("sizzle-killtest-", TempFolder::Keep::Nothing);
  const std::string path = folder.file("settings.json");
  if (path.empty()) {
    err << "sizzle: cannot make a folder for the kill test in the temporary folder\n";
    return 1;
  }
  if (!seed) seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  out << "killtest: seed " << seed << ", " << kills << " kills, settings " << path << std::endl;
  std::mt19937_64 rng(seed);
  std::uint64_t done = 0;  // the changes the file holds
  int faults = 0, damagedKills = 0;
  const auto started = std::chrono::steady_clock::now();
  for (int k = 1; k <= kills; ++k) {
    // Every fourth kill comes during the saves of a damaged file: no key may be lost but the
    // change being written when the damage came (a kill after its file, before its copy).
    const bool damaged = k % 4 == 0 && done > 0;
    if (damaged) {
      ++damagedKills;
      damage(path, rng);
      const Loaded d = load(path);
      if (d.state == stateAfter(done - 1)) {
        --done;
      } else if (d.state != stateAfter(done)) {
        ++faults;
        out << "FAULT at kill " << k << " (damaged after change " << done << "): the file reads as "
            << describe(d.state) << "; expected " << describe(stateAfter(done)) << std::endl;
        std::error_code ec;
        std::filesystem::remove(path, ec);
        done = 0;
      }
    }
    int fds[2];
    if (pipe(fds) != 0) return 1;
    const int waitFor = std::uniform_int_distribution<int>(0, kMostChangesBeforeKill)(rng);
    const pid_t pid = fork();
    if (pid < 0) return 1;
    if (pid == 0) {
      close(fds[0]);
      writeForever(path, done + 1, fds[1]);
    }
    close(fds[1]);
    std::uint64_t finished = done, n = 0;
    for (int seen = 0; seen < waitFor && read(fds[0], &n, sizeof n) == sizeof n; ++seen) finished = n;
    kill(pid, SIGKILL);
    while (read(fds[0], &n, sizeof n) == sizeof n) finished = n;
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);

    const Loaded l = load(path);
    const bool old = l.state == stateAfter(finished), next = l.state == stateAfter(finished + 1);
    // Killed before its first save, the damaged file is still there and is said to be.
    const bool saidDamaged =
        damaged && finished == done && l.errors.size() == 1 && l.errors[0].find(" are damaged (") != std::string::npos;
    if ((!l.errors.empty() && !saidDamaged) || (!old && !next)) {
      ++faults;
      out << "FAULT at kill " << k << " (after change " << finished << "): the file holds " << describe(l.state)
          << "; expected " << describe(stateAfter(finished)) << " or " << describe(stateAfter(finished + 1));
      for (const std::string& e : l.errors) out << "; " << e;
      out << std::endl;
      std::error_code ec;
      std::filesystem::remove(path, ec);
      done = 0;
      continue;
    }
    done = next ? finished + 1 : finished;
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  out << "killtest: " << kills << " kills (" << damagedKills << " while a damaged file was being replaced), " << done
      << " changes stored, " << faults << " damaged or wrong files, " << strayFiles(folder.path())
      << " temporary files left in the folder, " << static_cast<long long>(wall) << " s of wall time" << std::endl;
  return faults ? 3 : 0;
}

}  // namespace eng
