#include "platform/files/FileSystem.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#if defined(__unix__)
#include <pwd.h>
#include <unistd.h>
#endif

#include "platform/core/Log.h"
#include "platform/core/TraceEvents.h"

namespace eng {

namespace fs = std::filesystem;

bool FileSystem::isDirectory(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

bool FileSystem::createDirectories(const std::string& path) {
  if (isDirectory(path)) return true;
  std::error_code ec;
  fs::create_directories(path, ec);
  if (isDirectory(path)) return true;
  Log::error("Cannot create the folder " + path + (ec ? ": " + ec.message() : std::string()));
  return false;
}

bool FileSystem::writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes, Trace& trace) {
  const std::string error = writeBytes(path, bytes);
  if (!error.empty()) {
    Log::error(error);
    return false;
  }
  traceFile(trace, path, bytes.size());
  return true;
}

std::string FileSystem::writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return "Cannot write the file " + path + ": " + std::strerror(errno);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  const int writeError = errno;
  const bool closed = std::fclose(f) == 0;
  if (written && closed) return {};
  const std::string why = std::strerror(written ? errno : writeError);
  // A short write (a full disk) would leave a broken picture in the gallery.
  std::error_code ec;
  if (fs::is_regular_file(path, ec)) fs::remove(path, ec);
  return "Cannot write the file " + path + ": " + why;
}

std::string FileSystem::homeFolder() {
  if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
#if defined(__unix__)
  std::vector<char> buffer(16384);
  struct passwd entry {};
  struct passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
      found->pw_dir[0] == '/')
    return found->pw_dir;
#endif
  return "";
}

}  // namespace eng
