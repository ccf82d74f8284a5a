#pragma once
// The rows and columns of a brush disc of radius h: pixel offset (dx, dy) is inside when
// dx^2 + dy^2 <= h^2 in single precision. Gives, for one offset along an axis, the widest
// offset along the other axis that is still inside, so a stamp fills whole spans.
#include <cstddef>
#include <cstdint>
#include <vector>

class BrushSpans {
 public:
  static bool InDisc(int64_t dx, int64_t dy, float radiusSquared);

  // Radius of the disc the spans are asked for (a negative radius has no pixel).
  void SetRadius(int64_t radius);
  int64_t Radius() const { return radius_; }

  // Largest k in [0, limit] with offset (k, d) inside the disc, or -1 when (0, d) is outside.
  int64_t HalfSpan(int64_t d, int64_t limit) const {
    if (radius_ < 0 || limit < 0) return -1;
    if (d < 0) d = -d;
    if (table_.empty()) return SearchHalfSpan(d, limit);
    if (d > radius_) return -1;
    const int64_t k = table_[static_cast<size_t>(d)];
    return k < limit ? k : limit;
  }

 private:
  int64_t SearchHalfSpan(int64_t d, int64_t limit) const;

  struct Tabled {
    int64_t radius;
    std::vector<int32_t> table;
  };
  // The hand's brush and the auto cleaners' take turns on a surface: a few tables are kept.
  static constexpr size_t RecentRadii = 4;

  int64_t radius_ = -1;
  float radiusSquared_ = 0.0f;
  // Unlimited half spans for d = 0..radius, kept for the brush sizes the game uses.
  std::vector<int32_t> table_;
  std::vector<Tabled> recent_;  // the newest first
};
