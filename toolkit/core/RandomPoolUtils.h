#pragma once
// Weighted draws from authored lists of (element, weight) records.
#include <vector>

#include "platform/core/Prng.h"

namespace Kesta::Toolkit {

template <class T>
struct RandomPoolElement {
  T element{};
  int weight = 1;

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("element", self.element);
    visit("weight", self.weight);
  }
};

class RandomPoolUtils {
 public:
  // Draws r in [0, W] (W the summed weights, W + 1 outcomes) and returns the first positive-weight
  // record whose running sum reaches r; the element type's default when none does.
  template <class T>
  static T DrawElementFromPool(Engine::Prng& random, const std::vector<RandomPoolElement<T>>& pool) {
    long long total = 0;
    for (const RandomPoolElement<T>& record : pool) total += record.weight;
    // Authored weights stay far below the int range; clamp so the draw bound cannot overflow.
    const long long bound = total < 0x7FFFFFFE ? total + 1 : 0x7FFFFFFF;
    const int r = random.Next(0, static_cast<int>(bound));
    long long running = 0;
    for (const RandomPoolElement<T>& record : pool) {
      if (record.weight <= 0) continue;
      running += record.weight;
      if (running >= r) return record.element;
    }
    return T{};
  }
};

}  // namespace Kesta::Toolkit
