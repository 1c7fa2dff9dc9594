#include "platform/files/PrefsFolder.h"

#include <SDL.h>

#include <cstdlib>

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
  const std::string data = dataHome(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  return data.empty() ? kSettingsFile : data + "/Sizzle/Sizzle/" + kSettingsFile;
#else
  char* dir = SDL_GetPrefPath("Sizzle", "Sizzle");
  std::string path = dir ? std::string(dir) + kSettingsFile : kSettingsFile;
  SDL_free(dir);
  return path;
#endif
}

}  // namespace eng
