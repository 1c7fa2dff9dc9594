/*
 * Reports no preference for reduced motion, whatever the system's own setting.
 */
#include "platform/services/Motion.h"

namespace eng {

bool SystemPrefersReducedMotion() { return false; }

}  // namespace eng
