/*
 * Makes folders, writes files and finds the user's home folder on top of stdio, std::filesystem
 * and POSIX calls. Overwriting goes through writeBytes, which hands back its error as text, and
 * writeFile adds the log line and trace event to it. Adding a file under a fresh name goes through
 * writeNew, which clears stale parts, fills and syncs a part, then claims a name with placeUnder.
 * No state is held in memory between calls.
 */
#include "platform/files/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#if defined(__unix__)
#include <pwd.h>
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
  // The folder itself is tested again, since another process may have made it meanwhile; ec only
  // serves the message.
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
  // Saved at once, because fclose may overwrite errno.
  const int writeError = errno;
  // fclose flushes what stdio still buffers, so a full disk may show up only here.
  const bool closed = std::fclose(f) == 0;
  if (written && closed) return {};
  const std::string why = std::strerror(written ? errno : writeError);
  // A short write (a full disk) would leave a broken picture in the gallery.
  std::error_code ec;
  // Just a regular file is removed: a path such as a device node must outlive a failed write.
  if (fs::is_regular_file(path, ec)) fs::remove(path, ec);
  return "Cannot write the file " + path + ": " + why;
}

std::string FileSystem::homeFolder() {
  if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
#if defined(__unix__)
  std::vector<char> buffer(16384);
  struct passwd entry {};
  struct passwd* found = nullptr;
  // The call returns 0 with a null `found` when the account has no entry. pw_dir points into
  // `buffer`, so it has to be copied into the returned string before the buffer goes.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
      found->pw_dir[0] == '/')
    return found->pw_dir;
#endif
  return "";
}

namespace {
constexpr char kPartPrefix[] = ".part-";
constexpr auto kStalePart = std::chrono::seconds(10);

// A killed write's leftovers; a part younger than 10 s may belong to a save still under way.
void removeStaleParts(const std::string& folder) {
  std::error_code ec;
  const auto now = fs::file_time_type::clock::now();
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.path().filename().string().rfind(kPartPrefix, 0) != 0) continue;
    std::error_code age;
    const auto written = fs::last_write_time(entry.path(), age);
    // A part whose age cannot be read, perhaps renamed or removed since the listing, is left
    // alone.
    if (!age && now - written > kStalePart) fs::remove(entry.path(), age);
  }
}

bool writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // A signal came before any byte was taken, so the same range is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Puts the synced part under `name` unless that name is taken: 0, EEXIST, or another errno.
int placeUnder(const std::string& part, const std::string& name) {
  // link fails with EEXIST when the name is taken, in one step, whereas rename would silently
  // replace the file there.
  if (::link(part.c_str(), name.c_str()) == 0) return 0;
  if (errno == EEXIST) return EEXIST;
  // Some file systems (a memory card's) have no hard links; the one worker makes check-then-rename safe.
  std::error_code ec;
  if (fs::exists(name, ec)) return EEXIST;
  return ::rename(part.c_str(), name.c_str()) == 0 ? 0 : errno;
}
}  // namespace

std::string FileSystem::writeNew(const std::string& folder, const std::string& stem, const std::string& ext,
                                 const std::vector<std::uint8_t>& bytes, std::string& written) {
  written.clear();
  removeStaleParts(folder);
  // The part lies in the target folder because link and rename cannot cross file systems. mkostemp
  // fills in the X's in place, so `part` then holds the real name.
  std::string part = folder + kPartPrefix + stem + ".XXXXXX";
  const int fd = ::mkostemp(part.data(), O_CLOEXEC);
  if (fd < 0) return "Cannot write the file " + folder + stem + ext + ": " + std::strerror(errno);
  ::fchmod(fd, 0644);
  // The bytes must be on disk before a final name points at them.
  const bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
  const int closed = ::close(fd);
  // EEXIST here means "try a name" and starts the loop; EIO skips it and becomes the reported
  // reason.
  int placed = ok && closed == 0 ? EEXIST : EIO;
  std::string name;
  // With photo.png and photo-2.png present, n = 1 and n = 2 give EEXIST and n = 3 takes
  // photo-3.png. After 9999 taken names the EEXIST is returned as the error.
  for (int n = 1; placed == EEXIST && n < 10000; ++n) {
    name = folder + stem + (n == 1 ? std::string() : "-" + std::to_string(n)) + ext;
    placed = placeUnder(part, name);
  }
  ::unlink(part.c_str());  // after a link the name holds the bytes; after a rename it is gone already
  if (placed != 0) return "Cannot write the file " + folder + stem + ext + ": " + std::strerror(placed);
  if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);  // the new name itself survives a power cut
    ::close(dir);
  }
  written = name;
  return {};
}

}  // namespace eng
