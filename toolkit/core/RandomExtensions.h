#pragma once
// Small draws over a caller-owned generator: closed integer ranges, float ranges, list picks.
#include <cstdint>
#include <vector>

#include "platform/core/Prng.h"

namespace Kesta::Toolkit {

// An opaque snapshot of a generator's whole state.
struct RandomState {
  explicit RandomState(std::vector<uint8_t> state) : State(std::move(state)) {}
  const std::vector<uint8_t> State;
};

class RandomExtensions {
 public:
  static bool Bool(Engine::Prng& random) { return random.NextDouble() >= 0.5; }
  // A value in the closed range between the bounds, in either order; equal bounds draw nothing.
  static int MinMax(Engine::Prng& random, int n1, int n2) {
    if (n1 == n2) return n1;
    const int64_t lo = n1 < n2 ? n1 : n2;
    const int64_t hi = n1 < n2 ? n2 : n1;
    const uint64_t span = static_cast<uint64_t>(hi - lo) + 1;
    const uint64_t a = static_cast<uint64_t>(random.Next());
    // A 32-bit remainder is cheaper than a 64-bit one; only the whole int range needs 64 bits.
    const uint64_t offset = span <= 0xFFFFFFFFull ? static_cast<uint32_t>(a) % static_cast<uint32_t>(span) : a % span;
    return static_cast<int>(lo + static_cast<int64_t>(offset));
  }
  // From min towards max (bounds are not reordered).
  static float MinMax(Engine::Prng& random, float min, float max);
  static int ListIndex(Engine::Prng& random, int listCount);
  template <class Collection>
  static int ListIndex(Engine::Prng& random, const Collection& collection) {
    return ListIndex(random, static_cast<int>(collection.size()));
  }
  // The list must not be empty.
  template <class T>
  static const T& ListElem(Engine::Prng& random, const std::vector<T>& list) {
    return list[static_cast<size_t>(ListIndex(random, list))];
  }
  static RandomState Save(const Engine::Prng& random);
  // A malformed snapshot gives a fresh clock-seeded generator.
  static Engine::Prng Restore(const RandomState& state);
};

}  // namespace Kesta::Toolkit
