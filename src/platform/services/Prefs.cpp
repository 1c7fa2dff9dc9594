#include "platform/services/Prefs.h"

#include <fcntl.h>
#include <stdlib.h>  // mkostemp
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <variant>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/ShortText.h"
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
constexpr int kDamagedCopiesKept = 3;

std::string folderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path().string() : "."; }

// Removes the temporary files that saves killed midway left beside `target`.
void removeStaleTemporaryFiles(const fs::path& target) {
  const std::string prefix = "." + target.filename().string() + ".";
  std::error_code ec;
  const auto now = fs::file_time_type::clock::now();
  for (const auto& e : fs::directory_iterator(folderOf(target), ec)) {
    const std::string name = e.path().filename().string();
    if (name.size() != prefix.size() + kTemporarySuffix || name.compare(0, prefix.size(), prefix) != 0) continue;
    std::error_code entryError;
    if (!e.is_regular_file(entryError) || now - e.last_write_time(entryError) < kStaleTemporaryFile || entryError)
      continue;
    fs::remove(e.path(), entryError);
  }
}

// Keeps the newest few damaged copies of `target`, so that damage after damage cannot fill the disk.
void removeOldDamagedCopies(const fs::path& target) {
  const std::string prefix = target.filename().string() + ".damaged-";
  std::vector<std::pair<fs::file_time_type, fs::path>> copies;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folderOf(target), ec)) {
    std::error_code entryError;
    if (e.path().filename().string().rfind(prefix, 0) == 0 && e.is_regular_file(entryError))
      copies.emplace_back(e.last_write_time(entryError), e.path());
  }
  std::sort(copies.begin(), copies.end(), std::greater<>());
  for (size_t i = kDamagedCopiesKept; i < copies.size(); ++i) fs::remove(copies[i].second, ec);
}

std::optional<std::string> readWhole(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream buf;
  buf << in.rdbuf();
  return buf.str();
}

// Writes `text` to a new file of a unique name from `pattern` (ending in XXXXXX), synced, with the
// given mode and owner. The name written, or the system's reason.
std::variant<std::string, std::string> writeUnique(std::string pattern, const std::string& text,
                                                   const struct stat* like) {
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) return std::variant<std::string, std::string>(std::in_place_index<1>, std::strerror(errno));
  if (like) {
    // A save keeps who may read the settings: its mode and, where allowed, its owner.
    ::fchmod(fd, like->st_mode & 07777);
    if (::fchown(fd, like->st_uid, like->st_gid) != 0) { /* only the owner's own group or root may */
    }
  } else {
    ::fchmod(fd, 0644);
  }
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const std::string why = n < 0 ? std::strerror(errno) : "nothing written";
      ::close(fd);
      ::unlink(pattern.c_str());
      return std::variant<std::string, std::string>(std::in_place_index<1>, why);
    }
    done += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) {
    const std::string why = std::strerror(errno);
    ::close(fd);
    ::unlink(pattern.c_str());
    return std::variant<std::string, std::string>(std::in_place_index<1>, why);
  }
  ::close(fd);
  return std::variant<std::string, std::string>(std::in_place_index<0>, pattern);
}

void syncFolder(const std::string& dir) {
  const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}
}  // namespace

std::string Prefs::backupPath() const { return target_ + ".backup"; }

void Prefs::load() {
  if (path_.empty()) {  // no folder to keep them in: said where the path was chosen
    writable_ = false;
    return;
  }
  std::error_code ec;
  target_ = realTarget(path_).string();
  if (fs::is_symlink(target_, ec)) {
    // Still a link after every hop: a loop, which a save would replace by a plain file.
    writable_ = false;
    Log::error("stored settings " + path_ + " are a loop of symbolic links: settings will not be saved");
    return;
  }
  removeStaleTemporaryFiles(target_);
  removeStaleTemporaryFiles(backupPath());
  const fs::file_status st = fs::status(target_, ec);
  if (!fs::exists(st)) return;  // never stored yet
  if (!fs::is_regular_file(st)) {
    // A device or a FIFO would be replaced, or block reading: play on without storing anything.
    writable_ = false;
    Log::error("stored settings " + path_ + " are not a regular file: settings will not be saved");
    return;
  }
  const auto text = readWhole(target_);
  if (!text) {
    writable_ = false;
    Log::error("stored settings " + path_ + " cannot be read (" + std::strerror(errno) +
               "): settings will not be saved");
    return;
  }
  std::string fault;
  int dropped = 0;
  try {
    dropped = readPrefsText(*text, values_);
    if (dropped == 0) return;
    fault = std::to_string(dropped) + " damaged entries";
  } catch (const std::exception& e) {
    // Without the library's tag, and short: the reader quotes what it read, bad bytes and all.
    const std::string what = e.what();
    const auto tag = what.find("] ");
    fault = shortText(tag == std::string::npos ? what : what.substr(tag + 2), 160);
  }
  // Damaged: what can be read of it, with the copy of the last good save filling the rest.
  damaged_ = true;
  damagedText_ = *text;
  PrefsValues salvaged, good;
  const int kept = salvagePrefsText(*text, salvaged);
  if (const auto backup = readWhole(backupPath())) {
    try {
      readPrefsText(*backup, good);
    } catch (const std::exception&) {
      salvagePrefsText(*backup, good);
    }
  }
  salvaged.ints.merge(good.ints);
  salvaged.strings.merge(good.strings);
  values_ = std::move(salvaged);
  Log::error("stored settings " + path_ + " are damaged (" + fault + "): " + std::to_string(kept) +
             " entries read, the last good copy filling the rest; the damaged file is kept beside it as " +
             fs::path(target_).filename().string() + ".damaged-XXXXXX");
}

bool Prefs::unchanged(bool same) const { return same && !damaged_ && !unsaved_; }

void Prefs::save() {
  if (!writable_) return;
  // Cleared once the file and its backup are both in place; a failed save is retried by the next set.
  unsaved_ = true;
  const fs::path target(target_);
  std::error_code ec;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  const std::string dir = folderOf(target);
  struct stat old {};
  const bool had = ::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  const std::string text = writePrefsText(values_);
  // A name of its own in the same folder, so that two games on one file never share a half-written one.
  const auto tmp = writeUnique((fs::path(dir) / ("." + target.filename().string() + ".XXXXXX")).string(), text,
                               had ? &old : nullptr);
  if (tmp.index() == 1) {
    Log::error("could not write stored settings in " + dir + ": " + std::get<1>(tmp));
    return;
  }
  if (damaged_) {
    // The replacement is whole on disk before the damaged file leaves its place: a copy of it is
    // kept under a name of its own, so a second damage never overwrites the first.
    const auto copy = writeUnique(target_ + ".damaged-XXXXXX", damagedText_, had ? &old : nullptr);
    if (copy.index() == 1) Log::error("could not keep a copy of damaged settings " + path_ + ": " + std::get<1>(copy));
    else removeOldDamagedCopies(target);
    damaged_ = false;
    damagedText_.clear();
  }
  // Rename over the old file: readers see old or new, whole.
  if (::rename(std::get<0>(tmp).c_str(), target_.c_str()) != 0) {
    Log::error("could not replace stored settings " + path_ + ": " + std::strerror(errno));
    ::unlink(std::get<0>(tmp).c_str());
    return;
  }
  syncFolder(dir);
  // Then the last good copy, which fills in what a damaged file loses; a kill before it leaves
  // the one before, a change older.
  const auto backup = writeUnique((fs::path(dir) / ("." + target.filename().string() + ".backup.XXXXXX")).string(),
                                  text, had ? &old : nullptr);
  if (backup.index() == 1) return;
  if (::rename(std::get<0>(backup).c_str(), backupPath().c_str()) != 0) {
    ::unlink(std::get<0>(backup).c_str());
    return;
  }
  unsaved_ = false;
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
  const auto it = values_.ints.find(key);
  const bool same = it != values_.ints.end() && it->second == value;
  values_.ints[key] = value;
  if (!unchanged(same)) save();
  tracePref(trace_, key, value);
}

void Prefs::SetString(const std::string& key, const std::string& value) {
  const auto it = values_.strings.find(key);
  const bool same = it != values_.strings.end() && it->second == value;
  values_.strings[key] = value;
  if (!unchanged(same)) save();
  tracePref(trace_, key, value);
}

void Prefs::DeleteKey(const std::string& key) {
  const bool had = values_.ints.erase(key) + values_.strings.erase(key) > 0;
  if (!unchanged(!had)) save();
}

}  // namespace eng
