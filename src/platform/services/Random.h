#pragma once
#include <cstdint>
#include <random>

namespace eng {

// Seeded random numbers: a run with the same seed makes the same choices.
class Random {
 public:
  explicit Random(std::uint64_t seed) : gen_(seed) {}
  // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Float in [min, max].
  float Range(float min, float max);
  float value() { return Range(0.f, 1.f); }
  void seed(std::uint64_t s) { gen_.seed(s); }

 private:
  std::mt19937_64 gen_;
};

}  // namespace eng
