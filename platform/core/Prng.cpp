#include "platform/core/Prng.h"

#include <chrono>
#include <cstring>

namespace Engine {

namespace {

// Advances x in place, which is why repeated calls give different words.
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

Prng::Prng(uint64_t seed) {
  for (uint64_t& word : s_) word = SplitMix(seed);
}

namespace {
struct ClockSeeds {
  std::optional<uint64_t> fixed;
  // Tells apart the generators made in the same tick.
  uint64_t salt = 0;
  // The engine's shared generator, made at its first draw after each seeding: one made before
  // (from the clock, by an earlier run in the same process) would make a seeded run differ.
  std::optional<Prng> engine;
};
ClockSeeds& Seeds() {
  static ClockSeeds seeds;
  return seeds;
}
}  // namespace

Prng Prng::FromClock() {
  ClockSeeds& seeds = Seeds();
  const uint64_t ticks =
      seeds.fixed ? *seeds.fixed : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return Prng(ticks ^ (++seeds.salt * 0xD1B54A32D192ED03ull));
}

void Prng::SeedClockDraws(uint64_t seed) { Seeds() = {seed, 0, std::nullopt}; }

int Prng::Next(int low, int high) {
  // Computed in 64 bits because the distance between two ints can exceed an int: the full range
  // spans 4294967295, still within Below's bound.
  if (static_cast<int64_t>(high) - low <= 1) {
    NextBits();
    return low;
  }
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - low);
  return static_cast<int>(static_cast<int64_t>(low) + static_cast<int64_t>(Below(span)));
}


std::vector<uint8_t> Prng::SaveState() const {
  std::vector<uint8_t> bytes(sizeof s_);
  std::memcpy(bytes.data(), s_.data(), sizeof s_);
  return bytes;
}

std::optional<Prng> Prng::FromState(const std::vector<uint8_t>& state) {
  if (state.size() != sizeof(std::array<uint64_t, 4>)) return std::nullopt;
  Prng restored;
  std::memcpy(restored.s_.data(), state.data(), state.size());
  return restored;
}

namespace {
Prng& EngineGenerator() {
  std::optional<Prng>& engine = Seeds().engine;
  if (!engine) engine = Prng::FromClock();
  return *engine;
}
}  // namespace

int Random::Range(int min, int max) {
  // Unlike Prng::Next, an empty range draws nothing here; a range of one value still advances the
  // generator.
  if (max <= min) return min;
  return EngineGenerator().Next(min, max);
}


}  // namespace Engine
