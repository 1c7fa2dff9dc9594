#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

namespace {
std::string runAndCapture(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    pclose(p);
  }
  return out;
}
}  // namespace

// The real program on the ALSA driver, as a desktop without a sound card starts it: the terminal
// gets the game's one warning, not the library's own lines.
TEST(SoundDriverNoiseTest, WithoutASoundCardOneWarningLineReachesTheTerminal) {
  if (std::filesystem::exists("/dev/snd")) GTEST_SKIP() << "this machine has a sound card";
  const std::string out =
      runAndCapture("SDL_AUDIODRIVER=alsa '" SIZZLE_BINARY_PATH "' run --headless --until 0.1 --scene Sandbox 2>&1");
  std::istringstream lines(out);
  int noSound = 0;
  for (std::string line; std::getline(lines, line);) {
    EXPECT_EQ(line.find("ALSA lib"), std::string::npos) << line;
    noSound += line.find("no sound device, playing silent") != std::string::npos;
  }
  EXPECT_EQ(noSound, 1) << out;
}
