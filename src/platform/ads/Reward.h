#pragma once
#include <string>

namespace eng {

// What a rewarded ad grants once watched to its end.
struct Reward {
  std::string type;
  double amount = 0;
};

}  // namespace eng
