#include "platform/files/PrefsFolder.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/files/FileSystem.h"

namespace eng {

namespace {
constexpr const char* kSettingsFile = "settings.json";

bool absolute(const char* path) { return path && path[0] == '/'; }
}  // namespace

std::string PrefsFolder::dataHome(const char* xdgDataHome, const char* home) {
  if (absolute(xdgDataHome)) return xdgDataHome;
  if (absolute(home)) return std::string(home) + "/.local/share";
  return "";
}

std::string PrefsFolder::settingsFile() {
#if defined(__linux__) && !defined(__ANDROID__)
  // SDL would take an empty XDG_DATA_HOME as the root folder; the folder is made on the first save.
  const std::string home = FileSystem::homeFolder();
  const std::string data = dataHome(std::getenv("XDG_DATA_HOME"), home.c_str());
  if (!data.empty()) {
    if (!absolute(std::getenv("HOME")) && !absolute(std::getenv("XDG_DATA_HOME")))
      Log::warn("HOME is not set to a folder: the settings are kept in " + data + "/Sizzle/Sizzle/");
    return data + "/Sizzle/Sizzle/" + kSettingsFile;
  }
#endif
  char* dir = SDL_GetPrefPath("Sizzle", "Sizzle");
  const std::string path = dir ? std::string(dir) + kSettingsFile : "";
  SDL_free(dir);
  // Never the working folder: with no folder of the user's, the settings last as long as the game.
  if (path.empty()) Log::error("no folder for the stored settings (no home folder): settings will not be saved");
  return path;
}

}  // namespace eng
