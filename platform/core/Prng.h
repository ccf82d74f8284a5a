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
  // From now on this process's "clock" seeds come from `seed` in a fixed order, so a whole run
  // repeats (the simulator runs one player per process).
  static void SeedClockDraws(uint64_t seed);

  // Uniform in [0, 2^31 - 1).
  int Next() { return static_cast<int>(Below(0x7FFFFFFFull)); }
  // Uniform in [low, high); a range of one value (or an empty one) yields low and still advances.
  int Next(int low, int high);
  // Uniform in [0, 1).
  double NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }

  std::vector<uint8_t> SaveState() const;
  // A generator that continues exactly where the saved one stood; nothing for a malformed snapshot.
  static std::optional<Prng> FromState(const std::vector<uint8_t>& state);

 private:
  Prng() = default;
  static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

  // Inline: the cleaners' dirt search draws four times per call.
  uint64_t NextBits() {
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
  }

  // Unbiased value in [0, bound) for 0 < bound <= 2^32: 32 random bits times bound, with rejection;
  // the threshold needs a division, so it is only computed when a rejection is possible.
  uint64_t Below(uint64_t bound) {
    uint64_t product = (NextBits() >> 32) * bound;
    if ((product & 0xFFFFFFFFull) < bound) {
      const uint64_t threshold = (0x100000000ull - bound) % bound;
      while ((product & 0xFFFFFFFFull) < threshold) product = (NextBits() >> 32) * bound;
    }
    return product >> 32;
  }

  std::array<uint64_t, 4> s_{};
};

// The engine's own integer random range over a shared generator: min inclusive, max exclusive.
class Random {
 public:
  static int Range(int min, int max);
};

}  // namespace Engine
