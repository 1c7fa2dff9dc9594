/*
 * Registers the mask component, with no fields of its own.
 */
#include "platform/ui/RectMask.h"

#include "platform/object/TypeRegistration.h"

namespace eng {

ENG_TYPE(RectMask, Component) {}

}  // namespace eng
