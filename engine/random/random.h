// One seedable generator for the whole game. Integer ranges exclude the upper bound, float ranges
// include both ends.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 0x5eed) : gen_(seed) {}
  void Seed(uint64_t seed) { gen_.seed(seed); }

  // min <= n < max; returns min when max <= min.
  int Range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(gen_);
  }
  // min <= f <= max.
  float Range(float min, float max) {
    if (max <= min) return min;
    // 24 random bits over [0, 2^24] so that both ends can come out.
    uint32_t bits = static_cast<uint32_t>(gen_() % ((1u << 24) + 1));
    float t = static_cast<float>(bits) / static_cast<float>(1u << 24);
    return min + (max - min) * t;
  }
  float Value() { return Range(0.0f, 1.0f); }

 private:
  std::mt19937_64 gen_;
};

}  // namespace engine
