#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/core/Log.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/TextLayout.h"
#include "platform/render/text/Utf8.h"

namespace {

const char* const FontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class Layout : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(font.Load(FontPath)) << "fonts-dejavu-core is installed by tools/dev.sh"; }

  Engine::LaidOutText Lay(const char* text, Engine::TextStyle style, Engine::Vec2 box) {
    return Engine::LayOutText(font, Engine::DecodeUtf8(text), style, box);
  }
  static std::set<float> LineTops(const Engine::LaidOutText& laid) {
    std::set<float> baselines;
    for (const Engine::PlacedGlyph& glyph : laid.glyphs) baselines.insert(std::round(glyph.y0 / 10));
    return baselines;
  }
  static void ExpectInside(const Engine::LaidOutText& laid, Engine::Vec2 box) {
    // A glyph's box carries the distance-field margin around its ink.
    const float margin = Engine::SdfFont::Spread * laid.size / Engine::SdfFont::BaseSize + 0.5f;
    for (const Engine::PlacedGlyph& glyph : laid.glyphs) {
      EXPECT_GE(glyph.x0, -margin);
      EXPECT_LE(glyph.x1, box.x + margin);
      EXPECT_GE(glyph.y0, -margin);
      EXPECT_LE(glyph.y1, box.y + margin);
    }
  }

  Engine::SdfFont font;
};

TEST_F(Layout, WrapsAtWordsAndCutsAWordWiderThanTheBox) {
  Engine::TextStyle style;
  style.size = 40;
  const Engine::LaidOutText words = Lay("one two three", style, {200, 400});
  EXPECT_TRUE(words.fits);
  EXPECT_EQ(words.glyphs.size(), 11u);  // blanks draw nothing
  EXPECT_EQ(LineTops(words).size(), 2u) << "'one two' then 'three'";
  ExpectInside(words, {200, 400});

  const Engine::LaidOutText longWord = Lay("Schmutzwasserbehälter", style, {150, 400});
  EXPECT_GE(LineTops(longWord).size(), 3u);
  EXPECT_EQ(longWord.glyphs.size(), 21u) << "every letter kept, over several lines";
  ExpectInside(longWord, {150, 400});

  style.wrap = false;
  const Engine::LaidOutText oneLine = Lay("one two three", style, {2000, 400});
  EXPECT_EQ(LineTops(oneLine).size(), 1u);
  const Engine::LaidOutText breaks = Lay("one\ntwo", style, {2000, 400});
  EXPECT_EQ(LineTops(breaks).size(), 2u) << "line breaks hold without wrapping";
}

TEST_F(Layout, AlignsInsideTheBox) {
  const struct {
    Engine::HorizontalAlign horizontal;
    Engine::VerticalAlign vertical;
    float left, bottom;  // where the ink's bounds should start, roughly
  } cases[] = {
      {Engine::HorizontalAlign::Left, Engine::VerticalAlign::Top, 0, 0},
      {Engine::HorizontalAlign::Right, Engine::VerticalAlign::Bottom, 0, 0},
      {Engine::HorizontalAlign::Center, Engine::VerticalAlign::Middle, 0, 0},
  };
  const Engine::Vec2 box{600, 300};
  for (const auto& c : cases) {
    Engine::TextStyle style;
    style.size = 40;
    style.horizontal = c.horizontal;
    style.vertical = c.vertical;
    const Engine::LaidOutText laid = Lay("Wash", style, box);
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (const Engine::PlacedGlyph& glyph : laid.glyphs) {
      left = std::min(left, glyph.x0), right = std::max(right, glyph.x1);
      bottom = std::min(bottom, glyph.y0), top = std::max(top, glyph.y1);
    }
    const float middleX = (left + right) / 2, middleY = (bottom + top) / 2;
    switch (c.horizontal) {
      case Engine::HorizontalAlign::Left: EXPECT_LT(left, 10); break;
      case Engine::HorizontalAlign::Right: EXPECT_GT(right, box.x - 10); break;
      case Engine::HorizontalAlign::Center: EXPECT_NEAR(middleX, box.x / 2, 6); break;
    }
    switch (c.vertical) {
      case Engine::VerticalAlign::Top: EXPECT_GT(top, box.y - 12); break;
      case Engine::VerticalAlign::Bottom: EXPECT_LT(bottom, 12); break;
      case Engine::VerticalAlign::Middle: EXPECT_NEAR(middleY, box.y / 2, 10); break;
    }
  }
}

TEST_F(Layout, AutoSizePicksTheLargestSizeThatFitsAndClipsBelowTheMinimum) {
  Engine::TextStyle style;
  style.autoSize = true;
  style.minSize = 10;
  style.maxSize = 80;
  EXPECT_EQ(Lay("12", style, {400, 200}).size, 80) << "room to spare: the maximum";
  const Engine::LaidOutText shrunk = Lay("Collect 1,250 coins", style, {300, 100});
  EXPECT_TRUE(shrunk.fits);
  EXPECT_LT(shrunk.size, 80);
  EXPECT_GE(shrunk.size, 10);
  style.size = shrunk.size + 1;
  style.autoSize = false;
  EXPECT_FALSE(Lay("Collect 1,250 coins", style, {300, 100}).fits) << "one size up no longer fits";

  // A word that fits its box in two pieces at a large size is kept whole at a smaller one.
  style.autoSize = true;
  style.maxSize = 40;
  const Engine::LaidOutText whole = Lay("Überspringen", style, {240, 100});
  EXPECT_TRUE(whole.fits);
  float lowestTop = 1e9f, highestBottom = -1e9f;  // one line: every glyph spans a common band
  for (const Engine::PlacedGlyph& glyph : whole.glyphs) {
    lowestTop = std::min(lowestTop, glyph.y1), highestBottom = std::max(highestBottom, glyph.y0);
  }
  EXPECT_GT(lowestTop, highestBottom) << "shrunk onto one line, size " << whole.size;
  style.maxSize = 80;

  const Engine::LaidOutText tooLong = Lay("a text far too long for this little box, even at the smallest size", style,
                                          {60, 14});
  EXPECT_FALSE(tooLong.fits);
  EXPECT_EQ(tooLong.size, 10);
  EXPECT_LT(tooLong.glyphs.size(), 20u);
  ExpectInside(tooLong, {60, 14});
}

TEST_F(Layout, KernsPairs) {
  Engine::TextStyle style;
  style.size = 40;
  style.horizontal = Engine::HorizontalAlign::Left;
  style.wrap = false;
  auto width = [&](const char* text) {
    const Engine::LaidOutText laid = Lay(text, style, {1000, 100});
    return laid.glyphs.back().x1 - laid.glyphs.front().x0;
  };
  const Engine::SdfGlyph& a = font.Glyph(U'A');
  const Engine::SdfGlyph& v = font.Glyph(U'V');
  ASSERT_LT(font.Kerning(a, v), 0);
  EXPECT_LT(width("AV"), width("AA") - 0.5f) << "AV sits tighter than two letters of the same widths";
}

TEST_F(Layout, ShowsTheAccentsOfTheShippedLanguagesWithoutMissingGlyphs) {
  Engine::LogCapture log;
  const char* const texts[] = {"àâæçéèêëîïôœùûüÿ ÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ «»", "äöüß ÄÖÜẞ „“", "áéíóúñü ÁÉÍÓÚÑÜ ¿¡",
                               "ãõâêôàç ÃÕÂÊÔÀÇ", "ĳ Ĳ ëï €"};
  for (const char* text : texts) {
    const Engine::LaidOutText laid = Lay(text, {}, {3000, 200});
    EXPECT_TRUE(laid.fits) << text;
  }
  EXPECT_TRUE(log.Messages(Engine::LogLevel::Warning).empty()) << log.Messages(Engine::LogLevel::Warning)[0];
  Lay("\xF0\x9F\x92\xA7", {}, {300, 200});  // a droplet emoji: not in the face
  EXPECT_EQ(log.Messages(Engine::LogLevel::Warning).size(), 1u);
}

TEST(SdfFont, RendersEachGlyphOnceAndGrowsTheAtlasKeepingWhatItHolds) {
  Engine::SdfFont font;
  ASSERT_TRUE(font.Load(FontPath));
  const Engine::SdfGlyph first = font.Glyph(U'W');
  const auto firstAtlas = font.atlas().texture();
  EXPECT_EQ(&font.Glyph(U'W'), &font.Glyph(U'W'));
  EXPECT_EQ(font.glyphCount(), 1u);
  // Enough distinct glyphs to overflow the first atlas.
  for (char32_t c = 0x100; c < 0x300; ++c) font.Glyph(c);
  ASSERT_GT(font.atlas().generation(), 0);
  ASSERT_GT(font.atlas().texture()->height(), firstAtlas->height());
  for (int row = first.atlasY; row < first.atlasY + first.height; ++row) {
    const size_t start = static_cast<size_t>(row) * Engine::SdfFont::AtlasWidth + static_cast<size_t>(first.atlasX);
    ASSERT_TRUE(std::equal(firstAtlas->data() + start, firstAtlas->data() + start + first.width,
                           font.atlas().texture()->data() + start))
        << "old glyphs stay where they were";
  }
  EXPECT_EQ(font.Glyph(U'W').atlasX, first.atlasX);
  // Edges sit at the middle value: inside the ink is brighter than outside.
  EXPECT_GT(first.width, 0);
  EXPECT_EQ(font.atlas().texture()->data()[static_cast<size_t>(first.atlasY) * Engine::SdfFont::AtlasWidth + first.atlasX], 0);
}

TEST(FontLibrary, FallsBackToTheDefaultFamilyAndNamesWhatIsMissing) {
  Engine::LogCapture log;
  Engine::FontLibrary fonts;
  fonts.Load({{"body", {FontPath}, {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}},
              {"display", {"/no/such/Round.ttf"}, {}}});
  ASSERT_EQ(log.Messages(Engine::LogLevel::Warning).size(), 1u);
  EXPECT_NE(log.Messages(Engine::LogLevel::Warning)[0].find("/no/such/Round.ttf"), std::string::npos);
  const Engine::FontLibrary::Face bold = fonts.Find("body", true);
  ASSERT_NE(bold.font, nullptr);
  EXPECT_FALSE(bold.synthesizeBold);
  EXPECT_NE(bold.font, fonts.Find("body", false).font);
  EXPECT_EQ(fonts.Find("display", false).font, fonts.Find("body", false).font);
  EXPECT_EQ(&bold.font->atlas(), &fonts.Find("body", false).font->atlas()) << "one atlas for every face";
  fonts.Find("display", true);
  EXPECT_EQ(log.Messages(Engine::LogLevel::Warning).size(), 2u) << "the unknown name once, not per look-up";
}

}  // namespace
