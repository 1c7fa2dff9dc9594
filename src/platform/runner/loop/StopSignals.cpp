#include "platform/runner/loop/StopSignals.h"

#include <csignal>

namespace eng {

namespace {
volatile std::sig_atomic_t g_received = 0;
struct sigaction g_oldInt, g_oldTerm, g_oldHup;

void note(int signal) { g_received = signal; }
}  // namespace

StopSignals::StopSignals() {
  struct sigaction stop {};
  stop.sa_handler = &note;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGINT, &stop, &g_oldInt);
  sigaction(SIGTERM, &stop, &g_oldTerm);
  // A closed terminal or session: the same clean end, the save and the snapshot finished.
  sigaction(SIGHUP, &stop, &g_oldHup);
}

StopSignals::~StopSignals() {
  sigaction(SIGINT, &g_oldInt, nullptr);
  sigaction(SIGTERM, &g_oldTerm, nullptr);
  sigaction(SIGHUP, &g_oldHup, nullptr);
}

int StopSignals::received() { return g_received; }

void StopSignals::clear() { g_received = 0; }

}  // namespace eng
