/*
 * A stored 1 reduces motion; any other value leaves it to the system's preference.
 */
#include "platform/services/Motion.h"

#include "platform/services/Prefs.h"

namespace eng {

bool ReducedMotion(const Prefs& prefs) { return prefs.GetInt(kReducedMotionKey) == 1 || SystemPrefersReducedMotion(); }

}  // namespace eng
