#include "platform/services/Prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/TraceEvents.h"

namespace eng {

namespace fs = std::filesystem;

Prefs::Prefs(std::string path, Trace& trace) : path_(std::move(path)), trace_(trace) { load(); }

void Prefs::load() {
  std::ifstream in(path_, std::ios::binary);
  if (!in) return;  // never stored yet
  std::stringstream buf;
  buf << in.rdbuf();
  try {
    const auto j = nlohmann::json::parse(buf.str());
    for (auto& [k, v] : j.at("ints").items()) ints_[k] = v.get<int>();
    for (auto& [k, v] : j.at("strings").items()) strings_[k] = v.get<std::string>();
  } catch (const std::exception& e) {
    ints_.clear();
    strings_.clear();
    Log::error("stored settings " + path_ + " are damaged and were read as empty: " + e.what());
  }
}

void Prefs::save() const {
  nlohmann::json j{{"ints", ints_}, {"strings", strings_}};
  const std::string text = j.dump(1) + "\n";
  const fs::path target(path_);
  std::error_code ec;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  const std::string tmp = path_ + ".tmp";
  // Write aside, flush to disk, then rename over the old file: readers see old or new, whole.
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::error("could not write stored settings " + tmp + ": " + std::strerror(errno));
    return;
  }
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
  if (!synced || ::rename(tmp.c_str(), path_.c_str()) != 0) {
    Log::error("could not replace stored settings " + path_ + ": " + std::strerror(errno));
    ::unlink(tmp.c_str());
    return;
  }
  const std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
  const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

int Prefs::GetInt(const std::string& key, int fallback) const {
  auto it = ints_.find(key);
  return it == ints_.end() ? fallback : it->second;
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) const {
  auto it = strings_.find(key);
  return it == strings_.end() ? fallback : it->second;
}

bool Prefs::HasKey(const std::string& key) const { return ints_.count(key) || strings_.count(key); }

void Prefs::SetInt(const std::string& key, int value) {
  ints_[key] = value;
  save();
  tracePref(trace_, key, value);
}

void Prefs::SetString(const std::string& key, const std::string& value) {
  strings_[key] = value;
  save();
  tracePref(trace_, key, value);
}

void Prefs::DeleteKey(const std::string& key) {
  ints_.erase(key);
  strings_.erase(key);
  save();
}

}  // namespace eng
