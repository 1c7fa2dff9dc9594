#pragma once
#include <optional>
#include <string>
#include <vector>

// What one run of another program cost: wall time from start to exit and its peak resident memory.
struct ChildRun {
  double seconds = 0;
  double peakMiB = 0;
  int exitCode = -1;
};

// Runs `argv` (argv[0] a path) with its output thrown away, and `env` ("NAME=value") added to
// this process's environment; none when it cannot start.
std::optional<ChildRun> runChild(const std::vector<std::string>& argv, const std::vector<std::string>& env = {});
