#include "platform/services/Prefs.h"

#include <fcntl.h>
#include <stdlib.h>  // mkostemp
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/TraceEvents.h"

namespace eng {

namespace fs = std::filesystem;

Prefs::Prefs(std::string path, Trace& trace) : path_(std::move(path)), trace_(trace) { load(); }

namespace {
// Where the settings really live: a symlink's target (also one not written yet), so that saving
// keeps the link.
fs::path realTarget(const std::string& path) {
  fs::path p(path);
  std::error_code ec;
  for (int hops = 0; hops < 40 && fs::is_symlink(p, ec); ++hops) {
    const fs::path to = fs::read_symlink(p, ec);
    if (ec) break;
    p = to.is_absolute() ? to : p.parent_path() / to;
  }
  return p;
}
}  // namespace

namespace {
// A save takes milliseconds; a temporary file this old belongs to a game killed while saving.
constexpr auto kStaleTemporaryFile = std::chrono::seconds(10);
constexpr size_t kTemporarySuffix = 6;  // the XXXXXX of mkostemp

// Removes the temporary files that saves killed midway left beside the settings.
void removeStaleTemporaryFiles(const fs::path& target) {
  const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string prefix = "." + target.filename().string() + ".";
  std::error_code ec;
  const auto now = fs::file_time_type::clock::now();
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    const std::string name = e.path().filename().string();
    if (name.size() != prefix.size() + kTemporarySuffix || name.compare(0, prefix.size(), prefix) != 0) continue;
    std::error_code entryError;
    if (!e.is_regular_file(entryError) || now - e.last_write_time(entryError) < kStaleTemporaryFile || entryError)
      continue;
    fs::remove(e.path(), entryError);
  }
}
}  // namespace

void Prefs::load() {
  target_ = realTarget(path_).string();
  removeStaleTemporaryFiles(target_);
  std::error_code ec;
  const fs::file_status st = fs::status(target_, ec);
  if (!fs::exists(st)) return;  // never stored yet
  if (!fs::is_regular_file(st)) {
    // A device or a FIFO would be replaced, or block reading: play on without storing anything.
    writable_ = false;
    Log::error("stored settings " + path_ + " are not a regular file: settings will not be saved");
    return;
  }
  std::ifstream in(target_, std::ios::binary);
  std::stringstream buf;
  buf << in.rdbuf();
  int dropped = 0;
  try {
    PrefsValues read;
    dropped = readPrefsText(buf.str(), read);
    values_ = std::move(read);
  } catch (const std::exception& e) {
    damaged_ = true;
    Log::error("stored settings " + path_ + " are damaged (" + e.what() + "): read as empty; the file is kept as " +
               path_ + ".damaged");
    return;
  }
  if (dropped > 0) {
    damaged_ = true;
    Log::error("stored settings " + path_ + ": " + std::to_string(dropped) +
               " damaged entries dropped, every other key kept; the file is kept as " + path_ + ".damaged");
  }
}

void Prefs::save() {
  if (!writable_) return;
  const fs::path target(target_);
  std::error_code ec;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  if (damaged_) {
    // The damaged file goes aside once, before anything replaces it, so nothing in it is lost.
    fs::rename(target, target_ + ".damaged", ec);
    damaged_ = false;
  }
  const std::string text = writePrefsText(values_);
  // A name of its own in the same folder, so that two games on one file never share a half-written one.
  const std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
  std::string tmp = (fs::path(dir) / ("." + target.filename().string() + ".XXXXXX")).string();
  // Write aside, flush to disk, then rename over the old file: readers see old or new, whole.
  const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) {
    Log::error("could not write stored settings " + tmp + ": " + std::strerror(errno));
    return;
  }
  ::fchmod(fd, 0644);
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      Log::error("could not write stored settings " + tmp + ": " + std::strerror(errno));
      ::close(fd);
      ::unlink(tmp.c_str());
      return;
    }
    done += static_cast<size_t>(n);
  }
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  if (!synced || ::rename(tmp.c_str(), target_.c_str()) != 0) {
    Log::error("could not replace stored settings " + path_ + ": " + std::strerror(errno));
    ::unlink(tmp.c_str());
    return;
  }
  const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

int Prefs::GetInt(const std::string& key, int fallback) const {
  auto it = values_.ints.find(key);
  return it == values_.ints.end() ? fallback : it->second;
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.strings.find(key);
  return it == values_.strings.end() ? fallback : it->second;
}

bool Prefs::HasKey(const std::string& key) const { return values_.ints.count(key) || values_.strings.count(key); }

void Prefs::SetInt(const std::string& key, int value) {
  values_.ints[key] = value;
  save();
  tracePref(trace_, key, value);
}

void Prefs::SetString(const std::string& key, const std::string& value) {
  values_.strings[key] = value;
  save();
  tracePref(trace_, key, value);
}

void Prefs::DeleteKey(const std::string& key) {
  values_.ints.erase(key);
  values_.strings.erase(key);
  save();
}

}  // namespace eng
