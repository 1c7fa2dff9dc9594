/*
 * Works out where snapshots go, in two layers. SnapshotFolder::current gathers the facts (home
 * folder, user-dirs text, platform, option) and logs what is unusual, while choose and
 * picturesFromUserDirs depend on their arguments alone. The pictures folder is worked out once for
 * the warning and again in choose, so both must keep the same test for an absolute path.
 */
#include "platform/files/SnapshotFolder.h"

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/files/FileSystem.h"
#include "platform/services/App.h"

namespace eng {

namespace {
std::string withSlash(std::string folder) {
  // An empty string would become the root folder, so choose passes only non-empty ones.
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  // The last search cannot fail, since b has already found a character to keep.
  return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}
}  // namespace

std::string SnapshotFolder::current(Engine& engine) {
  const std::string home = FileSystem::homeFolder();
  std::string userDirs;
  if (!home.empty()) {
    const char* configEnv = std::getenv("XDG_CONFIG_HOME");
    const std::string config = configEnv && configEnv[0] == '/' ? std::string(configEnv) : home + "/.config";
    std::ifstream in(config + "/user-dirs.dirs");
    std::ostringstream text;
    text << in.rdbuf();
    // A file that cannot be opened leaves this empty, which reads as "none set".
    userDirs = text.str();
  }
  const bool android = engine.app().isAndroid();
  const std::string& option = engine.options().snapshotsDir;
  // Android and the option decide alone in choose, so neither the warnings nor the fallback apply
  // to them.
  if (!android && option.empty()) {
    const std::string named = picturesFromUserDirs(userDirs, home);
    if (!named.empty() && named[0] != '/')
      Log::warn("XDG_PICTURES_DIR \"" + named + "\" is not an absolute path: snapshots go to " + home +
                "/Pictures/BBQ/");
    if (home.empty()) {
      char* data = SDL_GetPrefPath("Sizzle", "Sizzle");
      // SDL's path already ends in a separator.
      const std::string fallback = data ? std::string(data) + "BBQ/" : "";
      SDL_free(data);
      Log::warn("no home folder: snapshots go to " + (fallback.empty() ? std::string("nowhere") : fallback));
      return fallback;
    }
  }
  return choose(android, option, home, userDirs);
}

std::string SnapshotFolder::choose(bool android, const std::string& snapshotsDir, const std::string& home,
                                   const std::string& userDirs) {
  if (android) return "/mnt/sdcard/BBQ/";
  if (!snapshotsDir.empty()) return withSlash(snapshotsDir);
  if (home.empty()) return "";
  std::string pictures = picturesFromUserDirs(userDirs, home);
  // A relative folder would land wherever the game was started.
  if (pictures.empty() || pictures[0] != '/') pictures = home + "/Pictures";
  return withSlash(pictures) + "BBQ/";
}

// The file is shell syntax: XDG_PICTURES_DIR="$HOME/Pictures", with # comments.
std::string SnapshotFolder::picturesFromUserDirs(const std::string& userDirs, const std::string& home) {
  std::istringstream in(userDirs);
  const std::string key = "XDG_PICTURES_DIR=";
  for (std::string line; std::getline(in, line);) {
    line = trim(line);
    // Matching at position 0 also drops the # comment lines.
    if (line.rfind(key, 0) != 0) continue;
    std::string value = trim(line.substr(key.size()));
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    // 5 is the length of "$HOME": with home /home/u, "$HOME/Pictures" becomes /home/u/Pictures,
    // and choose then gives /home/u/Pictures/BBQ/.
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    // The user-dirs convention: a pictures folder equal to the home folder means "none set".
    if (value.empty() || value == home || value == home + "/") return "";
    return value;
  }
  return "";
}

}  // namespace eng
