#pragma once
// What a full-screen shade (a flat colour c of alpha a over everything) does to the colours behind
// it: rgb * keep + add, with keep = 1 - a and add = c * a. Blending is affine, so a colour tinted
// before it is blended gives the same pixel as the shade blended over it afterwards: the shade
// then costs no pass of its own.
#include <cstdint>

#include "platform/core/Math.h"

namespace Engine {

struct ShadeTint {
  float keep = 1;
  Vec3 add;

  bool IsNone() const { return keep == 1 && add.x == 0 && add.y == 0 && add.z == 0; }
  // Hides everything behind it.
  bool IsOpaque() const { return keep <= 0; }
  // This tint applied to what is first shaded by `shade`.
  ShadeTint After(const Color& shade) const {
    const float a = Clamp01(shade.a);
    return {keep * (1 - a), Vec3{add.x + keep * shade.r * a, add.y + keep * shade.g * a, add.z + keep * shade.b * a}};
  }
  Color Apply(const Color& color) const {
    return {color.r * keep + add.x, color.g * keep + add.y, color.b * keep + add.z, color.a};
  }
  Color32 Apply(Color32 color) const {
    auto channel = [this](uint8_t value, float added) {
      return static_cast<uint8_t>(std::lround(Clamp01(static_cast<float>(value) / 255.0f * keep + added) * 255.0f));
    };
    return {channel(color.r, add.x), channel(color.g, add.y), channel(color.b, add.z), color.a};
  }
  // Only the multiplying part, for colours that a texture multiplies afterwards.
  Color32 Scale(Color32 color) const { return ShadeTint{keep, {}}.Apply(color); }
  Color32 Added() const { return ShadeTint{0, add}.Apply(Color32{0, 0, 0, 0}); }
};

}  // namespace Engine
