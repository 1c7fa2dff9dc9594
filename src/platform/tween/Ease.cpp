/*
 * Turns a tween's linear progress into eased progress and translates ease names into enum values.
 * The name table and the enum are tied by position alone, so a new ease needs the same place in
 * both and its own case in evaluate, which otherwise falls back to linear.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/core/Math.h"

namespace eng {

namespace {
constexpr float kBack = 1.70158f;

// Four parabolas of equal steepness, each shifted and raised so that neighbours meet: at t =
// 1/2.75 the first gives 1, and the second gives 0.25 + 0.75 = 1.
float outBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
}  // namespace

float evaluate(Ease ease, float t) {
  // Exact end points keep a finished tween exactly on its target whatever the curve's rounding.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::OutBack: {
      const float u = t - 1;
      // Passes the target and comes back: t = 0.5 gives u = -0.5 and a result of about 1.088.
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InBack:
      return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::OutExpo:
      // Reaches only about 0.999 as t nears 1; the end check above closes the gap.
      return 1 - std::pow(2.f, -10 * t);
    case Ease::OutBounce:
      return outBounce(t);
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
  }
  return t;
}

const std::vector<std::string>& easeNames() {
  static const std::vector<std::string> names{"Linear",    "OutBack", "InBack",    "OutSine", "OutExpo",
                                              "OutBounce", "InSine",  "InOutSine", "InQuad",  "OutQuad"};
  return names;
}

bool easeFromName(std::string_view name, Ease& out) {
  // The prefix must be lower case, while the rest is compared without regard to case.
  if (name.starts_with("ease")) name.remove_prefix(4);
  const auto& names = easeNames();
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string& n = names[i];
    const bool same =
        n.size() == name.size() && std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    if (same) {
      out = static_cast<Ease>(i);
      return true;
    }
  }
  return false;
}

}  // namespace eng
