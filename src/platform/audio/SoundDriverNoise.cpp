#include "platform/audio/SoundDriverNoise.h"

#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#endif

namespace eng {

#if defined(__linux__) && !defined(__ANDROID__)
namespace {
// The library's error callback: source file, line, function, error number, then a printf format.
using DriverErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetDriverErrorHandler = int (*)(DriverErrorHandler);

void dropDriverMessage(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

void quietSoundDriverMessages() {
  // The sound subsystem loads the same library later and gets this handle, handler and all; it is
  // never closed, so the handler stays for the life of the process.
  static void* const library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!library) return;
  if (auto set = reinterpret_cast<SetDriverErrorHandler>(dlsym(library, "snd_lib_error_set_handler")))
    set(&dropDriverMessage);
}
#else
void quietSoundDriverMessages() {}
#endif

}  // namespace eng
