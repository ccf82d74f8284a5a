#pragma once
// A pseudo-random generator object with the three draws the game's helpers use (xoshiro256**).
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

class Prng {
 public:
  explicit Prng(uint64_t seed);
  // Seeded from the clock, for the draws that need not be reproducible.
  static Prng FromClock();

  // Uniform in [0, 2^31 - 1).
  int Next();
  // Uniform in [low, high); a range of one value (or an empty one) yields low and still advances.
  int Next(int low, int high);
  // Uniform in [0, 1).
  double NextDouble();

  std::vector<uint8_t> SaveState() const;
  // A generator that continues exactly where the saved one stood; nothing for a malformed snapshot.
  static std::optional<Prng> FromState(const std::vector<uint8_t>& state);

 private:
  Prng() = default;
  uint64_t NextBits();
  uint64_t Below(uint64_t bound);

  std::array<uint64_t, 4> s_{};
};

// The engine's own integer random range over a shared generator: min inclusive, max exclusive.
class Random {
 public:
  static int Range(int min, int max);
};

}  // namespace Engine
