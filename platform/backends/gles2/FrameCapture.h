#pragma once
// The current framebuffer's pixels, read back for screenshots and picture checks.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace Engine {

struct FramePixels {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // rows top-down, as pictures are written

  // x from the left, y from the top; throws std::out_of_range outside the frame.
  Color32 At(int x, int y) const;

  static FramePixels Read(int width, int height);
  // Logs the reason and returns false when the file cannot be written.
  bool WritePng(const std::string& path) const;
};

}  // namespace Engine
