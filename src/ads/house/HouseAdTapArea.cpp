#include "ads/house/HouseAdTapArea.h"

#include "platform/object/TypeRegistration.h"

namespace eng {

ENG_TYPE(HouseAdTapArea, Component) {}

}  // namespace eng
