#pragma once
// A 2D affine map (rotation, scale, translation): x' = a x + c y + tx, y' = b x + d y + ty.
#include "platform/core/Math.h"

namespace Engine {

struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine2 Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Translate, then rotate (degrees, counter-clockwise), then scale: how a child sits in its parent.
  static Affine2 Place(Vec2 position, float degrees, Vec2 scale);

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The inverse map; a degenerate map (zero scale) gives false and leaves out unchanged.
  bool Invert(Affine2& out) const;
  friend Affine2 operator*(const Affine2& m, const Affine2& n);
};

}  // namespace Engine
