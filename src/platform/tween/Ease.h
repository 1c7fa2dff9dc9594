#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Shape of a tween's progress. The order matches easeNames() (scene files name eases by it).
enum class Ease { Linear, OutBack, InBack, OutSine, OutExpo, OutBounce, InSine, InOutSine, InQuad, OutQuad };

// Eased progress for t in 0..1 (clamped): exactly 0 at t = 0 and exactly 1 at t = 1. The back
// eases overshoot by 1.70158.
float evaluate(Ease ease, float t);

// "Linear", "OutBack", ... in enum order.
const std::vector<std::string>& easeNames();

// Reads "OutBack", or the hash form "easeOutBack" / "linear"; false for an unknown name.
bool easeFromName(std::string_view name, Ease& out);

}  // namespace eng
