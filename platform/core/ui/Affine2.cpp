/*
 * Builds, inverts and composes the maps that place an interface element in its parent and on the
 * screen.
 */
#include "platform/core/ui/Affine2.h"

#include <cmath>
#include <numbers>

namespace Engine {

Affine2 Affine2::Place(Vec2 position, float degrees, Vec2 scale) {
  float cosine = 1, sine = 0;
  if (degrees != 0) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    cosine = std::cos(radians);
    sine = std::sin(radians);
  }
  // The columns are the turned and scaled axes: 90 degrees with scale (2, 3) gives, up to
  // rounding, a = 0, b = 2, c = -3, d = 0.
  return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

bool Affine2::Invert(Affine2& out) const {
  const float determinant = a * d - b * c;
  if (determinant == 0 || !std::isfinite(determinant)) return false;
  const float inverse = 1.0f / determinant;
  out.a = d * inverse;
  out.b = -b * inverse;
  out.c = -c * inverse;
  out.d = a * inverse;
  // The translation is solved with the inverted a to d, so those must be written first.
  out.tx = -(out.a * tx + out.c * ty);
  out.ty = -(out.b * tx + out.d * ty);
  return true;
}

// The product applies n first, then m.
Affine2 operator*(const Affine2& m, const Affine2& n) {
  return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b, m.a * n.c + m.c * n.d,
          m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
}

}  // namespace Engine
