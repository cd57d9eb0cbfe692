#pragma once
// The game's one uniform generator in [0, 1). A fixed seed makes a game repeat to the pixel.

#include <cstdint>

namespace game {

class UniformRandom {
 public:
  void Seed(uint32_t seed) { state_ = seed == 0 ? kDefaultState : seed; }
  // xorshift32; the top 24 bits make the draw, so it is exact as a single float and never 1.
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
  }
  uint32_t State() const { return state_; }

 private:
  static constexpr uint32_t kDefaultState = 0x2545F491u;
  uint32_t state_ = kDefaultState;
};

}  // namespace game
