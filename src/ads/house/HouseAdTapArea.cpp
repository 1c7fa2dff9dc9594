/*
 * Registers the tap component's type, with no fields for a layout to set.
 */
#include "ads/house/HouseAdTapArea.h"

#include "platform/object/TypeRegistration.h"

using namespace eng;

ENG_TYPE(HouseAdTapArea, Component) {}
