#pragma once
// The one random generator of the game. Seeded, and the same on every machine: the draws
// are made from the raw 64-bit output, never through library distributions.
#include <cstdint>
#include <random>

namespace pp {

class Random {
 public:
  void seed(uint64_t s) { engine_.seed(s); }
  // Seeds from the clock, or from --seed where the program was given one.
  void randomize() { seed(clock_seed); }
  uint64_t clock_seed = 1;

  // Uniform real in [0, n).
  double random(double n) { return unit() * n; }
  // Uniform whole number from 0 to n - 1 (0 when n <= 0).
  int irandom(int n) { return n <= 0 ? 0 : static_cast<int>(unit() * n); }
  // Uniform real in [0, 1) with 53 random bits.
  double unit() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

 private:
  std::mt19937_64 engine_{1};
};

}  // namespace pp
