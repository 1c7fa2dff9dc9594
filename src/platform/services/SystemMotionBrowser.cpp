#include <emscripten.h>

#include "platform/services/Motion.h"

namespace eng {

// Asked each time rather than once, so a change in the system's settings counts from the next burst.
bool SystemPrefersReducedMotion() {
  return EM_ASM_INT({ return self.matchMedia && matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0; }) != 0;
}

}  // namespace eng
