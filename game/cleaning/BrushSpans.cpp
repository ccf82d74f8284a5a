#include "game/cleaning/BrushSpans.h"

#include <algorithm>
#include <cmath>

namespace {
// Up to this radius every square fits a float exactly, so no span reaches past the radius.
constexpr int64_t kTabledRadius = 4096;
}  // namespace

bool BrushSpans::InDisc(int64_t dx, int64_t dy, float radiusSquared) {
  const float fx = static_cast<float>(dx);
  const float fy = static_cast<float>(dy);
  return fx * fx + fy * fy <= radiusSquared;
}

void BrushSpans::SetRadius(int64_t radius) {
  if (radius == radius_) return;
  if (!table_.empty()) {
    recent_.insert(recent_.begin(), Tabled{radius_, std::move(table_)});
    if (recent_.size() > RecentRadii) recent_.pop_back();
  }
  table_.clear();
  radius_ = radius;
  const float r = static_cast<float>(radius);
  radiusSquared_ = r * r;
  const auto known = std::find_if(recent_.begin(), recent_.end(), [radius](const Tabled& t) { return t.radius == radius; });
  if (known != recent_.end()) {
    table_ = std::move(known->table);
    recent_.erase(known);
    return;
  }
  if (radius < 0 || radius > kTabledRadius) return;
  table_.resize(static_cast<size_t>(radius) + 1);
  for (int64_t d = 0; d <= radius; ++d) table_[static_cast<size_t>(d)] = static_cast<int32_t>(SearchHalfSpan(d, radius));
}

// Inside-ness falls as the offset grows (float rounding keeps it monotone), so start from the
// real-valued answer and settle the exact float boundary with a galloping binary search.
int64_t BrushSpans::SearchHalfSpan(int64_t d, int64_t limit) const {
  if (!InDisc(0, d, radiusSquared_)) return -1;
  const float fd = static_cast<float>(d);
  const double rest = std::max(0.0, static_cast<double>(radiusSquared_) - static_cast<double>(fd * fd));
  const int64_t guess = static_cast<int64_t>(std::min(static_cast<double>(limit), std::sqrt(rest)));
  int64_t inside = 0;
  int64_t outside = limit + 1;
  if (InDisc(guess, d, radiusSquared_)) {
    inside = guess;
    for (int64_t step = 1; inside + step < outside; step *= 2) {
      if (!InDisc(inside + step, d, radiusSquared_)) {
        outside = inside + step;
        break;
      }
      inside += step;
    }
  } else {
    outside = guess;
    for (int64_t step = 1; outside - step > inside; step *= 2) {
      if (InDisc(outside - step, d, radiusSquared_)) {
        inside = outside - step;
        break;
      }
      outside -= step;
    }
  }
  while (outside - inside > 1) {
    const int64_t middle = inside + (outside - inside) / 2;
    if (InDisc(middle, d, radiusSquared_)) {
      inside = middle;
    } else {
      outside = middle;
    }
  }
  return inside;
}
