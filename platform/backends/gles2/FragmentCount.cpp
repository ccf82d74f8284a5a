/*
 * Turns fragments into channel values and back. CountOf gives a part one step of an 8-bit channel,
 * Additive makes the steps pile up, and EndPass averages each colour channel over the frame for
 * Shares. Each pass needs BeginPass, a framebuffer cleared to zero, the drawing and then EndPass.
 */
#include "platform/backends/gles2/FragmentCount.h"

#include <algorithm>
#include <cstdint>

namespace Engine {

const char* const CountFragmentShader = R"(
precision mediump float;
uniform vec4 uCount;
void main() {
  gl_FragColor = uCount;
}
)";

void FragmentCount::CountOf(int part, float rgba[4]) const {
  std::fill(rgba, rgba + 4, 0.0f);
  // Part 4 belongs to pass 4 / 3 = 1 and channel 4 % 3 = 1, green. An 8-bit channel saturates
  // after 255 steps at one pixel.
  if (part / PartsPerPass == pass_) rgba[part % PartsPerPass] = 1.0f / 255.0f;
}

void FragmentCount::Additive() {
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
}

void FragmentCount::EndPass(int width, int height) {
  if (width <= 0 || height <= 0) return;
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  uint64_t sums[PartsPerPass] = {};
  for (size_t at = 0; at < pixels.size(); at += 4) {
    for (size_t channel = 0; channel < PartsPerPass; ++channel) sums[channel] += pixels[at + channel];
  }
  const double count = static_cast<double>(width) * static_cast<double>(height);
  for (int channel = 0; channel < PartsPerPass; ++channel) {
    const size_t part = static_cast<size_t>(pass_ * PartsPerPass + channel);
    // The last pass may have channels without a part. A sum of 6 over 4 pixels gives 1.5.
    if (part < perPixel_.size()) perPixel_[part] = static_cast<double>(sums[channel]) / count;
  }
}

std::vector<FragmentShare> FragmentCount::Shares() const {
  std::vector<FragmentShare> shares;
  for (size_t part = 0; part < parts_.size(); ++part) shares.push_back({parts_[part], perPixel_[part]});
  return shares;
}

}  // namespace Engine
