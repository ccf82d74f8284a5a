#pragma once
// The share-th of a run's samples (0.5 the median, 0.99 the p99), 0 for none.
#include <algorithm>
#include <cstddef>
#include <vector>

inline double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  const size_t at = std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())));
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
  return values[at];
}
