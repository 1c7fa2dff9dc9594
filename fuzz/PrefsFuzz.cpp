// The stored settings' readers, whole and key by key, from memory (no file of the user's is
// touched). Whatever either keeps must be written and read back unchanged with nothing dropped, or
// the run aborts: a save must never lose or damage what a load kept.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "platform/services/PrefsText.h"

using namespace eng;

namespace {

void roundTrip(const PrefsValues& kept, const char* how) {
  PrefsValues again;
  const int dropped = readPrefsText(writePrefsText(kept), again);
  if (dropped != 0 || again.ints != kept.ints || again.strings != kept.strings) {
    std::fprintf(stderr, "stored settings %s changed on a save and a load (%d dropped)\n", how, dropped);
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // A damaged file is read key by key: what that keeps must save and load unchanged too.
  PrefsValues salvaged;
  salvagePrefsText(text, salvaged);
  roundTrip(salvaged, "read key by key");
  PrefsValues kept;
  try {
    readPrefsText(text, kept);
  } catch (const std::exception&) {
    return 0;
  }
  roundTrip(kept, "read whole");
  return 0;
}
