#include "platform/render/text/GlyphRasterizer.h"

namespace Engine {

void SlicedGlyphRasterizer::Collect(GlyphAtlas& atlas) {
  const auto start = std::chrono::steady_clock::now();
  // One glyph at least, so that a slow device still gets through its queue.
  while (!queue_.empty()) {
    const GlyphOrder order = queue_.front();
    queue_.pop_front();
    if (atlas.Has(order.face->id(), order.glyph)) continue;
    SdfBitmap bitmap;
    order.face->RenderSdf(order.glyph, GlyphAtlas::Spread, bitmap);
    atlas.Insert(order.face->id(), order.glyph, bitmap);
    if (std::chrono::steady_clock::now() - start >= slice_) break;
  }
}

}  // namespace Engine
