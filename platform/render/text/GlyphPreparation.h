#pragma once
// The glyphs of texts about to be shown (the current language's whole table), found by shaping
// each text in the families labels use, a slice of time at a time on the frame's thread, and
// handed to a rasterizer so that they are in the atlas before a screen asks for them.
#include <chrono>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/GlyphRasterizer.h"

namespace Engine {

class GlyphPreparation {
 public:
  // Replaces the texts still waiting.
  void Prepare(const std::vector<std::string>& texts, std::vector<std::string> families);
  // Shapes waiting texts for up to `slice`, asking the rasterizer for what the atlas lacks.
  void Step(FontLibrary& fonts, GlyphRasterizer& rasterizer, std::chrono::microseconds slice);
  bool done() const { return texts_.empty(); }

 private:
  std::deque<std::u32string> texts_;
  std::vector<std::string> families_;
  std::unordered_set<uint64_t> asked_;  // face id and glyph
};

}  // namespace Engine
