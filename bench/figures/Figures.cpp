// `./sizzle bench` first prints this table: every figure beside its floor (a bare program doing
// the same) or its goal, measured in one run.
#include "Figures.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <thread>

#include "platform/core/Log.h"

std::string fixed(double value, int decimals) {
  std::ostringstream s;
  s.setf(std::ios::fixed);
  s.precision(decimals);
  s << value;
  return s.str();
}

std::string verdictAtMost(double value, double goal, const std::string& unit) {
  if (value <= goal) return "met";
  return "missed by " + fixed(value - goal, 2) + " " + unit + " (" + fixed(value / goal, 2) + " x the goal)";
}

// `--start-up` measures only the start-up rows, a minute's run where the whole table takes several.
int main(int argc, char** argv) {
  eng::Log::setPrintLevel(eng::Log::Level::Error);
  const char* display = std::getenv("DISPLAY");
  const bool window = display && *display;
  // The machine may be shared: its load beside the table says how far to trust the timings.
  const auto load = [] {
    double avg[1] = {0};
    return getloadavg(avg, 1) == 1 ? fixed(avg[0], 1) : std::string("unknown");
  };
  const std::string loadBefore = load();
  const bool startupOnly = argc > 1 && std::strcmp(argv[1], "--start-up") == 0;
  std::vector<Figure> figures;
  if (startupOnly && window) {
    startupFigures(figures);
  } else if (!startupOnly) {
    processFigures(figures, window);
    frameFigures(figures);
    snapshotFigures(figures, window);
  }
  std::cout << "| figure | measured | floor or goal | verdict |\n|---|---|---|---|\n";
  for (const Figure& f : figures)
    std::cout << "| " << f.what << " | " << f.measured << " | " << f.floor << " | " << f.verdict << " |\n";
  std::cout << "(load average " << loadBefore << " before, " << load() << " after, on "
            << std::thread::hardware_concurrency() << " cores)\n";
  if (!window) std::cout << "(no display: the window figures were left out; run under xvfb-run for them)\n";
  return 0;
}
