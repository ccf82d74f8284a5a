/*
 * Turns float colours into bytes, clamped then rounded: 0.5 becomes 128, 1.2 becomes 255.
 */
#include "platform/render/Quad.h"

namespace Engine {

Color32 ToColor32(const Color& color) {
  auto byte = [](float value) { return static_cast<uint8_t>(Clamp01(value) * 255.0f + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace Engine
