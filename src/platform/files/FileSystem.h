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
  // Writes `bytes` as a new file in `folder` (ending in "/"), never replacing one: `stem` + `ext`,
  // or, when that name is taken, `stem` + "-2" + `ext`, "-3" and so on. The bytes go to a hidden
  // temporary file that is synced and then linked under the name, so a kill mid-write never leaves
  // a short file under it; temporary files a killed write left are removed once 10 s old. For any
  // thread: returns the error line, empty on success, with the path written in `written`.
  static std::string writeNew(const std::string& folder, const std::string& stem, const std::string& ext,
                              const std::vector<std::uint8_t>& bytes, std::string& written);
  // The user's home folder: HOME when it is an absolute path, else the user's entry in the
  // system's account list; empty when neither gives one (never the working folder).
  static std::string homeFolder();
};

}  // namespace eng
