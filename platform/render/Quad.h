#pragma once
// A textured, coloured quadrilateral: what every renderer draws, whatever its GPU API.
#include <array>

#include "platform/core/Math.h"

namespace Engine {

// Corners counter-clockwise from the bottom-left; uv likewise from (u0, v0) to (u1, v1).
struct Quad {
  std::array<Vec2, 4> corners;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  Color32 color;
};

Color32 ToColor32(const Color& color);

}  // namespace Engine
