#include "platform/files/SceneFiles.h"

namespace eng {

// Every resource of the desktop is on its disk.
void SceneFiles::request(const std::string&) {}

float SceneFiles::progress(const std::string&) { return 1.f; }

}  // namespace eng
