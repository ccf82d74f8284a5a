#pragma once
// Glyphs rendered ahead of the frames that draw them: the frame's thread asks for glyphs of its
// faces and, once a frame, takes what is done into the atlas. Where the rendering happens is the
// implementation's: a thread of its own on the desktop, slices of the frames in the browser.
#include <chrono>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/render/text/GlyphAtlas.h"

namespace Engine {

struct GlyphOrder {
  FontFace* face;  // the font library keeps its faces for the run
  uint32_t glyph;
};

class GlyphRasterizer {
 public:
  virtual ~GlyphRasterizer() = default;
  virtual void Request(const std::vector<GlyphOrder>& glyphs) = 0;
  // Puts what is ready into the atlas; on the frame's thread.
  virtual void Collect(GlyphAtlas& atlas) = 0;
  // Glyphs asked for and not yet collected.
  virtual size_t pending() const = 0;
};

// Renders in the frame itself, as many glyphs as a slice of time allows: for a platform without
// threads (the browser).
class SlicedGlyphRasterizer final : public GlyphRasterizer {
 public:
  explicit SlicedGlyphRasterizer(std::chrono::microseconds slice = std::chrono::microseconds(1000)) : slice_(slice) {}

  void Request(const std::vector<GlyphOrder>& glyphs) override { queue_.insert(queue_.end(), glyphs.begin(), glyphs.end()); }
  void Collect(GlyphAtlas& atlas) override;
  size_t pending() const override { return queue_.size(); }

 private:
  std::chrono::microseconds slice_;
  std::deque<GlyphOrder> queue_;
};

}  // namespace Engine
