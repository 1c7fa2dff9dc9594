#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class Trace;

// The few file operations the game does itself. Paths are plain file-system paths.
class FileSystem {
 public:
  // Whether `path` names an existing folder.
  static bool isDirectory(const std::string& path);
  // Creates the folder and any missing parents; true when it exists afterwards. A failure logs
  // one error line naming the path.
  static bool createDirectories(const std::string& path);
  // Writes all `bytes` to `path`, replacing a file of that name; true on success, with a `file`
  // trace event. A failure logs one error line naming the path, and leaves no partial file behind.
  static bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes, Trace& trace);
  // The same write without the log line and the trace event, for any thread: returns the error
  // line writeFile would log, empty on success.
  static std::string writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
  // The user's home folder: HOME when it is an absolute path, else the user's entry in the
  // system's account list; empty when neither gives one (never the working folder).
  static std::string homeFolder();
};

}  // namespace eng
