/*
 * Makes a uniquely named folder under the system's temporary folder and, on destruction, removes
 * it with its contents or only if empty.
 */
#include "platform/runner/TempFolder.h"

#include <stdlib.h>  // mkdtemp

namespace eng {

TempFolder::TempFolder(const char* prefix, Keep keep) : keep_(keep) {
  std::error_code ec;
  // mkdtemp replaces the six X's inside `name` itself, so dir_ is set only after it succeeds.
  std::string name = (std::filesystem::temp_directory_path(ec) / (std::string(prefix) + "XXXXXX")).string();
  if (mkdtemp(name.data())) dir_ = name;
}

TempFolder::~TempFolder() {
  // The error_code overloads keep file system errors from throwing out of the destructor.
  std::error_code ec;
  if (dir_.empty()) return;
  if (keep_ == Keep::Nothing) std::filesystem::remove_all(dir_, ec);
  else if (std::filesystem::is_empty(dir_, ec)) std::filesystem::remove(dir_, ec);
}

}  // namespace eng
