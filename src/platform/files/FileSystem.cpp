#include "platform/files/FileSystem.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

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
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    Log::error("Cannot write the file " + path);
    return false;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  const bool closed = std::fclose(f) == 0;
  if (written && closed) {
    traceFile(trace, path, bytes.size());
    return true;
  }
  // A short write (a full disk) would leave a broken picture in the gallery.
  std::error_code ec;
  fs::remove(path, ec);
  Log::error("Cannot write the file " + path);
  return false;
}

}  // namespace eng
