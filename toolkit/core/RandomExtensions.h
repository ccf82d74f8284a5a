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
  static bool Bool(Engine::Prng& random);
  // A value in the closed range between the bounds, in either order; equal bounds draw nothing.
  static int MinMax(Engine::Prng& random, int n1, int n2);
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
