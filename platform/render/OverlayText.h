#pragma once
// Lines of text at the top-left corner of the screen, with a drop shadow, over a dark band: the
// quads in screen pixels (origin bottom-left) that any renderer draws.
#include <string>
#include <vector>

#include "platform/render/OverlayFont.h"
#include "platform/render/Quad.h"

namespace Engine {

struct OverlayText {
  Quad band;                 // untextured
  std::vector<Quad> shadow;  // from the font's atlas, drawn before the text
  std::vector<Quad> text;

  // Nothing (no quads) without lines or without a loaded font.
  static OverlayText LayOut(const OverlayFont& font, const std::vector<std::string>& lines, int screenHeight);
  bool empty() const { return text.empty() && shadow.empty(); }
};

}  // namespace Engine
