/*
 * Copies the framebuffer into memory with the top row first, so that single pixels can be looked
 * up or the picture saved as PNG. Read needs a current GL context; At and WritePng work on the
 * copy alone.
 */
#include "platform/backends/gles2/FrameCapture.h"

#include <GLES2/gl2.h>

#include <cstring>
#include <stdexcept>

#include "platform/core/Log.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace Engine {

// The check comes first because a negative coordinate would wrap to a huge index. In a frame 10
// wide, pixel (2, 1) starts at byte (1 * 10 + 2) * 4 = 48.
Color32 FramePixels::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) {
    throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside the " +
                            std::to_string(width) + " x " + std::to_string(height) + " frame");
  }
  const uint8_t* pixel = rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

// A negative size counts as 0 and gives an empty frame, which WritePng refuses.
FramePixels FramePixels::Read(int width, int height) {
  FramePixels frame;
  frame.width = width > 0 ? width : 0;
  frame.height = height > 0 ? height : 0;
  const size_t rowBytes = static_cast<size_t>(frame.width) * 4;
  std::vector<uint8_t> bottomUp(rowBytes * static_cast<size_t>(frame.height));
  // Rows arrive without padding, as rowBytes assumes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  if (!bottomUp.empty()) glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  frame.rgba.resize(bottomUp.size());
  for (int row = 0; row < frame.height; ++row) {
    // GL delivers the bottom row first: with a height of 3, row 0 is copied from row 2.
    std::memcpy(frame.rgba.data() + static_cast<size_t>(row) * rowBytes,
                bottomUp.data() + static_cast<size_t>(frame.height - 1 - row) * rowBytes, rowBytes);
  }
  return frame;
}

bool FramePixels::WritePng(const std::string& path) const {
  if (width <= 0 || height <= 0) {
    Log::Error("Screenshot '{0}' not written: the frame is empty", path);
    return false;
  }
  if (stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
    Log::Error("Screenshot '{0}' could not be written", path);
    return false;
  }
  Log::Info("Screenshot written to {0}", path);
  return true;
}

}  // namespace Engine
