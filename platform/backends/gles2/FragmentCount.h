#pragma once
// Counts how many fragments each part of a frame makes: the frame is drawn again with every colour
// write replaced by one count added into one channel of the framebuffer, three parts at a time,
// then read back. Depth and stencil work as in a real frame, so what they spare is not counted;
// a mask pass counts the whole of its shapes, as the GPU shades them before it discards.
#include <GLES2/gl2.h>

#include <string>
#include <vector>

#include "platform/backends/gles2/ShaderProgram.h"

namespace Engine {

struct FragmentShare {
  std::string part;
  double perPixel = 0;  // fragments over the frame's pixels
};

class FragmentCount {
 public:
  static constexpr int PartsPerPass = 3;  // red, green, blue: alpha may not be stored

  explicit FragmentCount(std::vector<std::string> parts) : parts_(std::move(parts)), perPixel_(parts_.size()) {}

  int passes() const { return (static_cast<int>(parts_.size()) + PartsPerPass - 1) / PartsPerPass; }
  void BeginPass(int pass) { pass_ = pass; }
  // The colour a fragment of the part adds in this pass (zero for the other passes' parts).
  void CountOf(int part, float rgba[4]) const;
  // Every colour write adds: drawn things neither cover nor blend in a count.
  static void Additive();
  // Reads the pass's counts back from the framebuffer.
  void EndPass(int width, int height);
  std::vector<FragmentShare> Shares() const;

 private:
  std::vector<std::string> parts_;
  std::vector<double> perPixel_;
  int pass_ = 0;
};

// The fragment shader a counting pass draws with: the count in uCount.
extern const char* const CountFragmentShader;

}  // namespace Engine
