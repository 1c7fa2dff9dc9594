// The stored settings' reader, from memory (no file of the user's is touched). Whatever it keeps
// must be written and read back unchanged with nothing dropped, or the run aborts: a save must
// never lose or damage what a load kept.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "platform/services/PrefsText.h"

using namespace eng;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PrefsValues kept;
  try {
    readPrefsText(std::string(reinterpret_cast<const char*>(data), size), kept);
  } catch (const std::exception&) {
    return 0;  // a damaged file is read as empty
  }
  PrefsValues again;
  const int dropped = readPrefsText(writePrefsText(kept), again);
  if (dropped != 0 || again.ints != kept.ints || again.strings != kept.strings) {
    std::fprintf(stderr, "stored settings changed on a save and a load (%d dropped)\n", dropped);
    std::abort();
  }
  return 0;
}
