#pragma once
#include <string>
#include <vector>

#include "platform/core/Trace.h"

namespace eng {

class GameObject;

// The fields of a `dump` trace event: `object` (as the step named it), `path`, `active`,
// `position` (world [x, y, z]), `anchoredPosition` ([x, y] canvas units, rectangles only),
// `scale` (local [x, y, z]), `rotation` (local degrees about z), and when the object has them
// `alpha` (its Graphic's), `sprite` (its Image's resource path) and `text` (its Text's).
std::vector<TraceField> dumpFields(const GameObject& go, const std::string& named);

}  // namespace eng
