#pragma once
#include <string>

#include "platform/core/TraceEvents.h"

namespace eng {

class GameObject;

// What a `dump` step records of an object, named by the step as `named`.
DumpedObject dumpObject(const GameObject& go, const std::string& named);

}  // namespace eng
