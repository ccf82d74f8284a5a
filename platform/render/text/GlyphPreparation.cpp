/*
 * Decodes the waiting texts, shapes each in every family, regular and bold, and sends the glyphs
 * the atlas lacks to the rasterizer in one request per step.
 */
#include "platform/render/text/GlyphPreparation.h"

#include "platform/render/text/TextLayout.h"
#include "platform/render/text/Utf8.h"

namespace Engine {

void GlyphPreparation::Prepare(const std::vector<std::string>& texts, std::vector<std::string> families) {
  texts_.clear();
  for (const std::string& text : texts) texts_.push_back(DecodeUtf8(text));
  families_ = std::move(families);
}

void GlyphPreparation::Step(FontLibrary& fonts, GlyphRasterizer& rasterizer, std::chrono::microseconds slice) {
  if (texts_.empty()) return;
  const auto start = std::chrono::steady_clock::now();
  std::vector<GlyphOrder> orders;
  std::vector<std::pair<FontFace*, uint32_t>> glyphs;
  // The clock is read only between texts, so a text once started is shaped in all families even
  // past the slice; a zero slice shapes nothing.
  while (!texts_.empty() && std::chrono::steady_clock::now() - start < slice) {
    const std::u32string text = std::move(texts_.front());
    texts_.pop_front();
    for (const std::string& family : families_) {
      for (const bool bold : {false, true}) {
        glyphs.clear();
        ShapedGlyphs(fonts.Find(family, bold), text, glyphs);
        for (const auto& [face, glyph] : glyphs) {
          if (fonts.glyphs().Has(face->id(), glyph)) continue;
          // An ordered glyph may not be in the atlas yet, so it is remembered here too; Prepare
          // keeps this set.
          if (asked_.insert(static_cast<uint64_t>(face->id()) << 32 | glyph).second) orders.push_back({face, glyph});
        }
      }
    }
  }
  if (!orders.empty()) rasterizer.Request(orders);
}

}  // namespace Engine
