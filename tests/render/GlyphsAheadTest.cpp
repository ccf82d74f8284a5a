// Glyphs rendered ahead: on the desktop's thread and in slices of frames, the same distance fields
// as rendered on the spot, and a prepared table lays out without rendering anything on the spot.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/backends/desktop/ThreadedGlyphRasterizer.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Log.h"
#include "platform/render/text/GlyphPreparation.h"
#include "platform/render/text/InterfaceFonts.h"
#include "platform/render/text/TextLayout.h"
#include "platform/render/text/Utf8.h"
#include "toolkit/localization/LocalesList.h"

namespace {

// Collects until the rasterizer has nothing left, at most a few seconds.
void CollectAll(Engine::GlyphRasterizer& rasterizer, Engine::GlyphAtlas& atlas) {
  // The sleep leaves a background thread time to work between rounds, and the round limit keeps a
  // stuck rasterizer from hanging the test.
  for (int frame = 0; frame < 5000 && rasterizer.pending() > 0; ++frame) {
    rasterizer.Collect(atlas);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Runs even when the loop body never did, so that anything finished but not yet handed over
  // still reaches the atlas.
  rasterizer.Collect(atlas);
}

// Holds a factory instead of a rasterizer, so each test starts with a fresh one and no leftover
// orders. PrintTo makes failures show the name.
struct RasterizerCase {
  const char* name;
  std::shared_ptr<Engine::GlyphRasterizer> (*make)();
  friend void PrintTo(const RasterizerCase& c, std::ostream* out) { *out << c.name; }
};

class GlyphsAhead : public ::testing::TestWithParam<RasterizerCase> {};

// The lambdas convert to shared_ptr of the base class themselves: a function pointer needs exactly
// that return type, and make_shared alone would return the derived one.
INSTANTIATE_TEST_SUITE_P(
    Rasterizers, GlyphsAhead,
    ::testing::Values(RasterizerCase{"threaded", [] { return std::shared_ptr<Engine::GlyphRasterizer>(std::make_shared<Engine::ThreadedGlyphRasterizer>()); }},
                      RasterizerCase{"sliced", [] { return std::shared_ptr<Engine::GlyphRasterizer>(std::make_shared<Engine::SlicedGlyphRasterizer>(std::chrono::microseconds(200))); }}),
    [](const auto& c) { return std::string(c.param.name); });

// One atlas is filled by the rasterizer, the other by asking it for glyphs it does not have, which
// renders them at once; the two are then compared byte for byte.
TEST_P(GlyphsAhead, RendersTheSameFieldsAsOnTheSpot) {
  auto face = Engine::FontFace::Load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  ASSERT_NE(face, nullptr);
  const auto rasterizer = GetParam().make();
  Engine::GlyphAtlas ahead, onTheSpot;
  std::vector<Engine::GlyphOrder> orders;
  for (const char32_t c : std::u32string_view(U"Wash ß ж 1")) orders.push_back({face.get(), face->GlyphOf(c)});
  rasterizer->Request(orders);
  CollectAll(*rasterizer, ahead);
  EXPECT_EQ(rasterizer->pending(), 0u);
  EXPECT_EQ(ahead.renderedOnDemand(), 0u);
  for (const Engine::GlyphOrder& order : orders) {
    // Has() is asked first because Glyph() would render a missing glyph on demand and so hide that
    // it was never delivered.
    ASSERT_TRUE(ahead.Has(face->id(), order.glyph));
    const Engine::AtlasGlyph& a = ahead.Glyph(*face, order.glyph);
    const Engine::AtlasGlyph& b = onTheSpot.Glyph(*face, order.glyph);
    // Sizes are asserted, not just expected: the row comparison below reads a's width and height
    // from both atlases.
    ASSERT_EQ(a.width, b.width);
    ASSERT_EQ(a.height, b.height);
    EXPECT_EQ(a.left, b.left);
    EXPECT_EQ(a.top, b.top);
    for (int row = 0; row < a.height; ++row) {
      // The same glyph may sit at different places in the two atlases, so each side uses its own
      // origin. With atlasY 10, row 2 starts at 12 * Width + atlasX.
      const auto* pa = ahead.atlas().texture()->data() + static_cast<size_t>(a.atlasY + row) * Engine::GlyphAtlas::Width + a.atlasX;
      const auto* pb = onTheSpot.atlas().texture()->data() + static_cast<size_t>(b.atlasY + row) * Engine::GlyphAtlas::Width + b.atlasX;
      ASSERT_TRUE(std::equal(pa, pa + a.width, pb)) << "row " << row;
    }
  }
  EXPECT_EQ(ahead.renderedOnDemand(), 0u) << "all of them came from the rasterizer";
}

// A Japanese table prepared ahead: every one of its texts then lays out with its glyphs already there.
TEST_P(GlyphsAhead, APreparedTableLaysOutWithoutRenderingOnTheSpot) {
  // Must stay in scope for the whole test, since `japanese` points at a locale it owns.
  const auto locales = Kesta::Toolkit::Localization::LocalesList::Load(Engine::AssetDatabase::DefaultRoot());
  const Kesta::Toolkit::Localization::LocaleDef* japanese = nullptr;
  for (const auto& locale : locales->locales) {
    if (locale->languageCode == "ja") japanese = locale.get();
  }
  ASSERT_NE(japanese, nullptr);
  Engine::FontLibrary fonts;
  fonts.Load(Engine::DefaultInterfaceFonts());
  fonts.SetLanguage("ja");
  std::vector<std::string> texts;
  for (const auto& [key, text] : japanese->keys) texts.push_back(text);
  Engine::GlyphPreparation preparation;
  // Only families are named here, yet the layouts below use regular and bold, so the preparation
  // has to cover both weights. The names must match those in the loop below.
  preparation.Prepare(texts, {"body", "display"});
  const auto rasterizer = GetParam().make();
  // done() speaks for the preparation alone; what the rasterizer still holds is gathered by
  // CollectAll afterwards.
  for (int frame = 0; frame < 1000 && !preparation.done(); ++frame) {
    preparation.Step(fonts, *rasterizer, std::chrono::microseconds(300));
  }
  ASSERT_TRUE(preparation.done());
  CollectAll(*rasterizer, fonts.glyphs());
  // Keeps the final check from passing emptily: with no glyphs prepared and no texts to lay out,
  // the on-demand count would be zero too.
  EXPECT_GT(fonts.glyphs().glyphCount(), 200u) << "kana and kanji";
  for (const char* family : {"body", "display"}) {
    for (const bool bold : {false, true}) {
      for (const std::string& text : texts) {
        // The layout itself is thrown away. Only its side effect counts: one glyph missing from
        // the atlas would raise renderedOnDemand() above zero.
        Engine::LayOutText(fonts.Find(family, bold), fonts.glyphs(), Engine::DecodeUtf8(text), {}, {800, 400});
      }
    }
  }
  EXPECT_EQ(fonts.glyphs().renderedOnDemand(), 0u);
}

}  // namespace
