/*
 * Picks the installed resource folder when settings.json lies in it, and the fallback otherwise.
 * For a program in /opt/game/bin that folder is /opt/game/share/sizzle/resources.
 */
#include "platform/services/ResourceDir.h"

#include <SDL.h>

#include <filesystem>

namespace eng {

std::string resourceDirFor(const std::string& programDir, const std::string& fallback) {
  if (programDir.empty()) return fallback;
  std::error_code ec;
  const std::filesystem::path beside = std::filesystem::path(programDir) / kInstalledResources;
  if (!std::filesystem::is_regular_file(beside / "settings.json", ec)) return fallback;
  return beside.lexically_normal().string();
}

std::string defaultResourceDir() {
  char* base = SDL_GetBasePath();
  const std::string programDir = base ? base : "";
  // SDL hands over this buffer, so it is freed here once copied.
  SDL_free(base);
  return resourceDirFor(programDir, SIZZLE_RESOURCE_DIR);
}

}  // namespace eng
