/*
 * Vector and rectangle operations that treat degenerate input separately: a near-zero length, a
 * target within reach, an empty rectangle.
 */
#include "platform/core/Math.h"

#include <algorithm>

namespace Engine {

Vec2 Vec2::Normalized() const {
  const float length = Length();
  if (length <= 1e-5f) return {};
  return {x / length, y / length};
}

Vec3 Vec3::MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
  const Vec3 delta = target - current;
  const float sqr = delta.SqrMagnitude();
  // Comparing squares avoids a root. The zero test prevents a division by zero below; a negative
  // maxDistance moves away from the target.
  if (sqr == 0 || (maxDistance >= 0 && sqr <= maxDistance * maxDistance)) return target;
  const float distance = std::sqrt(sqr);
  return current + delta * (maxDistance / distance);
}

RectInt RectInt::Union(const RectInt& a, const RectInt& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const int x0 = std::min(a.x, b.x);
  const int y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.width, b.x + b.width);
  const int y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace Engine
