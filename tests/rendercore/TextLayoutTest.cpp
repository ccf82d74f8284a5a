/*
 * Checks how text becomes placed glyphs: wrapping, alignment, automatic sizes, shaping,
 * right-to-left and Japanese text, and characters without a glyph. The Layout tests decode a
 * string, look up a family's font chain and lay the text out in a box, then judge the glyphs by
 * their boxes and their places in the atlas. The chain depends on the language, so SetLanguage has
 * to come before the look-up. The tests at the end look at the glyph atlas and the font library on
 * their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "platform/core/Log.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/InterfaceFonts.h"
#include "platform/render/text/TextLayout.h"
#include "platform/render/text/Utf8.h"

namespace {

const char* const FontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The game's families and stand-ins over Debian's whole font files (the build's are cut to what the
// tables hold), in the language a test picks.
Engine::FontSettings DebianFonts() {
  Engine::FontSettings settings = Engine::DefaultInterfaceFonts();
  for (Engine::FontFamilyFiles& family : settings.families) {
    // Takes pointers to the two lists so that the erasing below changes settings itself.
    for (auto* files : {&family.regular, &family.bold}) {
      // rfind with position 0 can match at the very start alone, so this drops each path that does
      // not begin with the system's font folder.
      std::erase_if(*files, [](const Engine::FontFile& file) { return file.path.rfind("/usr/share/fonts/", 0) != 0; });
    }
  }
  return settings;
}

class Layout : public ::testing::Test {
 protected:
  // The check stands here rather than in a constructor because a fatal assertion needs a function
  // returning void; when it fails, the test body is not run.
  void SetUp() override {
    fonts.Load(DebianFonts());
    ASSERT_NE(fonts.Find("body", false).lines, nullptr) << "fonts-dejavu-core is installed by tools/dev.sh";
  }

  // Looks the chain up on each call, so a language set in between takes effect, and uses the
  // regular weight. All texts of a test share one glyph atlas, so the same glyph has the same
  // atlas place in each of them.
  Engine::LaidOutText Lay(const char* text, Engine::TextStyle style, Engine::Vec2 box, const char* family = "body") {
    return Engine::LayOutText(fonts.Find(family, false), fonts.glyphs(), Engine::DecodeUtf8(text), style, box);
  }
  // One line, left-aligned, where nothing is cut.
  Engine::LaidOutText Line(const char* text, const char* family = "body") {
    Engine::TextStyle style;
    style.size = 40;
    style.horizontal = Engine::HorizontalAlign::Left;
    // With wrapping off and a box 4000 wide, a short text keeps all its glyphs on one line.
    style.wrap = false;
    return Lay(text, style, {4000, 100}, family);
  }
  // A glyph is known by where its pixels sit in the atlas.
  static std::pair<int, int> Id(const Engine::PlacedGlyph& glyph) { return {glyph.atlasX, glyph.atlasY}; }
  // Counts lines by the lower edges of the glyphs in steps of 10 units. A letter that reaches
  // below the baseline can land in a step of its own, so exact counts are asked of texts without
  // such letters.
  static std::set<float> LineTops(const Engine::LaidOutText& laid) {
    std::set<float> baselines;
    for (const Engine::PlacedGlyph& glyph : laid.glyphs) baselines.insert(std::round(glyph.y0 / 10));
    return baselines;
  }
  // The margin is Spread at the size glyphs are rendered in, scaled to the size laid out, plus
  // half a unit for rounding. The box starts at (0, 0) in its bottom-left corner and y runs
  // upwards.
  static void ExpectInside(const Engine::LaidOutText& laid, Engine::Vec2 box) {
    // A glyph's box carries the distance-field margin around its ink.
    const float margin = Engine::GlyphAtlas::Spread * laid.size / Engine::FontFace::BaseSize + 0.5f;
    for (const Engine::PlacedGlyph& glyph : laid.glyphs) {
      EXPECT_GE(glyph.x0, -margin);
      EXPECT_LE(glyph.x1, box.x + margin);
      EXPECT_GE(glyph.y0, -margin);
      EXPECT_LE(glyph.y1, box.y + margin);
    }
  }

  Engine::FontLibrary fonts;
};

TEST_F(Layout, WrapsAtWordsAndCutsAWordWiderThanTheBox) {
  Engine::TextStyle style;
  style.size = 40;
  const Engine::LaidOutText words = Lay("one two three", style, {200, 400});
  EXPECT_TRUE(words.fits);
  EXPECT_EQ(words.glyphs.size(), 11u);  // blanks draw nothing
  EXPECT_EQ(LineTops(words).size(), 2u) << "'one two' then 'three'";
  ExpectInside(words, {200, 400});

  // A single word of 21 letters offers no place to break, so it is cut between letters, and
  // splitWord reports it.
  const Engine::LaidOutText longWord = Lay("Schmutzwasserbehälter", style, {150, 400});
  EXPECT_GE(LineTops(longWord).size(), 3u);
  EXPECT_EQ(longWord.glyphs.size(), 21u) << "every letter kept, over several lines";
  EXPECT_TRUE(longWord.splitWord);
  ExpectInside(longWord, {150, 400});

  // Without wrapping a line ends at a newline alone.
  style.wrap = false;
  const Engine::LaidOutText oneLine = Lay("one two three", style, {2000, 400});
  EXPECT_EQ(LineTops(oneLine).size(), 1u);
  const Engine::LaidOutText breaks = Lay("one\ntwo", style, {2000, 400});
  EXPECT_EQ(LineTops(breaks).size(), 2u) << "line breaks hold without wrapping";
}

TEST_F(Layout, AlignsInsideTheBoxAndARightToLeftParagraphMirrorsItsSides) {
  const struct {
    const char* text;
    Engine::HorizontalAlign horizontal;
    Engine::VerticalAlign vertical;
    Engine::HorizontalAlign seen;  // where the ink ends up
  } cases[] = {
      {"Wash", Engine::HorizontalAlign::Left, Engine::VerticalAlign::Top, Engine::HorizontalAlign::Left},
      {"Wash", Engine::HorizontalAlign::Right, Engine::VerticalAlign::Bottom, Engine::HorizontalAlign::Right},
      {"Wash", Engine::HorizontalAlign::Center, Engine::VerticalAlign::Middle, Engine::HorizontalAlign::Center},
      {"اغسل", Engine::HorizontalAlign::Left, Engine::VerticalAlign::Middle, Engine::HorizontalAlign::Right},
      {"اغسل", Engine::HorizontalAlign::Right, Engine::VerticalAlign::Middle, Engine::HorizontalAlign::Left},
  };
  // Stays set for the Latin rows too. Those keep their sides, so the mirroring follows the
  // direction of the text and not the language.
  fonts.SetLanguage("ar");
  const Engine::Vec2 box{600, 300};
  for (const auto& c : cases) {
    Engine::TextStyle style;
    style.size = 40;
    style.horizontal = c.horizontal;
    style.vertical = c.vertical;
    const Engine::LaidOutText laid = Lay(c.text, style, box);
    ASSERT_FALSE(laid.glyphs.empty()) << c.text;
    // Start beyond any real position, so the first glyph replaces all four.
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (const Engine::PlacedGlyph& glyph : laid.glyphs) {
      left = std::min(left, glyph.x0), right = std::max(right, glyph.x1);
      bottom = std::min(bottom, glyph.y0), top = std::max(top, glyph.y1);
    }
    const float middleX = (left + right) / 2, middleY = (bottom + top) / 2;
    // The limits of a few units leave room for the margin around the ink and the blank that
    // letters carry at their sides.
    switch (c.seen) {
      case Engine::HorizontalAlign::Left: EXPECT_LT(left, 10) << c.text; break;
      case Engine::HorizontalAlign::Right: EXPECT_GT(right, box.x - 10) << c.text; break;
      case Engine::HorizontalAlign::Center: EXPECT_NEAR(middleX, box.x / 2, 6) << c.text; break;
    }
    // As y runs upwards, Top means close to box.y: above 288 in a box 300 high.
    switch (c.vertical) {
      case Engine::VerticalAlign::Top: EXPECT_GT(top, box.y - 12); break;
      case Engine::VerticalAlign::Bottom: EXPECT_LT(bottom, 12); break;
      case Engine::VerticalAlign::Middle: EXPECT_NEAR(middleY, box.y / 2, 12) << c.text; break;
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
  // Laying the same text out at one unit more shows that the size found was the largest, to within
  // that unit.
  style.size = shrunk.size + 1;
  style.autoSize = false;
  EXPECT_FALSE(Lay("Collect 1,250 coins", style, {300, 100}).fits) << "one size up no longer fits";

  // A word that fits its box in two pieces at a large size is kept whole at a smaller one.
  style.autoSize = true;
  // Capped at 40 so that the word alone decides: cut in two it would fit at a larger size, and the
  // layout has to prefer shrinking it.
  style.maxSize = 40;
  const Engine::LaidOutText whole = Lay("Überspringen", style, {240, 100});
  EXPECT_TRUE(whole.fits);
  float lowestTop = 1e9f, highestBottom = -1e9f;  // one line: every glyph spans a common band
  for (const Engine::PlacedGlyph& glyph : whole.glyphs) {
    lowestTop = std::min(lowestTop, glyph.y1), highestBottom = std::max(highestBottom, glyph.y0);
  }
  // On one line the lowest top still lies above the highest bottom. With two lines, the upper
  // line's bottoms would lie above the lower line's tops.
  EXPECT_GT(lowestTop, highestBottom) << "shrunk onto one line, size " << whole.size;
  style.maxSize = 80;

  const Engine::LaidOutText tooLong = Lay("a text far too long for this little box, even at the smallest size", style,
                                          {60, 14});
  EXPECT_FALSE(tooLong.fits);
  // The search stops at the minimum size and leaves out glyphs instead, so those that remain must
  // still lie inside the box.
  EXPECT_EQ(tooLong.size, 10);
  EXPECT_LT(tooLong.glyphs.size(), 20u);
  ExpectInside(tooLong, {60, 14});
}

TEST_F(Layout, ShapingKernsPairsAndJoinsALigature) {
  // From the left edge of the first glyph to the right edge of the last, so a pair moved closer
  // together shows directly.
  auto width = [&](const char* text) {
    const Engine::LaidOutText laid = Line(text);
    return laid.glyphs.back().x1 - laid.glyphs.front().x0;
  };
  EXPECT_LT(width("AV"), width("AA") - 0.5f) << "AV sits tighter than two letters of the same widths";
  EXPECT_EQ(Line("fi").glyphs.size(), 1u) << "f and i join into one glyph";
  // The blank keeps the two letters apart, so they stay two glyphs.
  EXPECT_EQ(Line("f i").glyphs.size(), 2u);
}

TEST_F(Layout, ArabicLettersTakeTheirJoiningFormsAndRunRightToLeftAroundANumber) {
  fonts.SetLanguage("ar");
  // The letter on its own, for comparison: a joined form is another glyph and so has another place
  // in the atlas.
  const auto isolated = Id(Line("س").glyphs.at(0));
  // Two of the same letter: the first (on the right) in its initial form, the second in its final one.
  const Engine::LaidOutText joined = Line("سس");
  ASSERT_EQ(joined.glyphs.size(), 2u);
  EXPECT_NE(Id(joined.glyphs[0]), isolated);
  EXPECT_NE(Id(joined.glyphs[1]), isolated);
  EXPECT_NE(Id(joined.glyphs[0]), Id(joined.glyphs[1]));

  // Laying out each character alone tells where its glyph sits in the atlas; the mixed line below
  // is then read by these places.
  const auto one = Id(Line("1").glyphs.at(0)), two = Id(Line("2").glyphs.at(0)), three = Id(Line("3").glyphs.at(0));
  const auto alef = Id(Line("ا").glyphs.at(0));
  // "alef, space, 123, space, seen": alef first on the right, the digits left to right, seen last on the left.
  const Engine::LaidOutText mixed = Line("ا 123 س");
  // Two letters and three digits; the blanks draw nothing.
  ASSERT_EQ(mixed.glyphs.size(), 5u);
  std::vector<std::pair<float, std::pair<int, int>>> byPosition;
  for (const Engine::PlacedGlyph& glyph : mixed.glyphs) byPosition.push_back({glyph.x0, Id(glyph)});
  // Pairs sort by x first, which puts the glyphs in the order seen from left to right: seen, 1, 2,
  // 3, alef.
  std::sort(byPosition.begin(), byPosition.end());
  EXPECT_EQ(byPosition[1].second, one);
  EXPECT_EQ(byPosition[2].second, two);
  EXPECT_EQ(byPosition[3].second, three);
  EXPECT_EQ(byPosition[4].second, alef) << "the first letter is on the right";
  EXPECT_NE(byPosition[0].second, alef);
}

TEST_F(Layout, JapaneseBreaksBetweenIdeographsButNeverBeforeAClosingMark) {
  fonts.SetLanguage("ja");
  const auto comma = Id(Line("、").glyphs.at(0)), stop = Id(Line("。").glyphs.at(0));
  const auto opening = Id(Line("「").glyphs.at(0));
  Engine::TextStyle style;
  style.size = 40;
  style.horizontal = Engine::HorizontalAlign::Left;
  const char* const text = "壁をきれいに洗って、「ステッカー」を見つけよう。コインがたまったら、洗浄機を買おう。";
  // Each width moves the line ends to other characters, so the marks get several chances to land
  // on a wrong side.
  for (const float width : {150.0f, 170.0f, 190.0f, 210.0f, 230.0f, 250.0f}) {
    const Engine::LaidOutText laid = Lay(text, style, {width, 2000});
    EXPECT_TRUE(laid.fits) << width;
    EXPECT_FALSE(laid.splitWord) << width;
    EXPECT_GE(LineTops(laid).size(), 5u) << "no spaces, yet several lines";
    // Each line's first and last glyph, by their tops.
    std::map<float, std::pair<const Engine::PlacedGlyph*, const Engine::PlacedGlyph*>> lines;
    for (const Engine::PlacedGlyph& glyph : laid.glyphs) {
      // The key is the glyph's middle in steps of 20 units: (y0 + y1) / 2 / 20. A new entry starts
      // with two null pointers, so the first glyph of a line takes both places until another lies
      // further out.
      auto& [first, last] = lines[std::round((glyph.y0 + glyph.y1) / 40)];
      if (!first || glyph.x0 < first->x0) first = &glyph;
      if (!last || glyph.x0 > last->x0) last = &glyph;
    }
    for (const auto& [top, ends] : lines) {
      // A comma or full stop must not begin a line, and an opening bracket must not end one.
      EXPECT_NE(Id(*ends.first), comma) << width;
      EXPECT_NE(Id(*ends.first), stop) << width;
      EXPECT_NE(Id(*ends.second), opening) << width;
    }
  }
}

TEST_F(Layout, JapaneseTakesItsOwnFaceForKanaAndTheLabelsFaceForDigits) {
  fonts.SetLanguage("ja");
  const Engine::FontChain& chain = fonts.Find("body", false);
  ASSERT_GE(chain.faces.size(), 2u);
  // The line metrics come from the first face, even where a later one supplies the glyphs.
  EXPECT_EQ(chain.lines, chain.faces[0]);
  // Glyph 0 is the font's "no such character", so the kana have to come from a later face of the
  // chain.
  EXPECT_EQ(chain.faces[0]->GlyphOf(U'ス'), 0u) << "DejaVu has no kana";
  Engine::LogCapture log;
  // Three kana and two digits. That no warning follows shows that all were found.
  EXPECT_EQ(Line("レベル 12").glyphs.size(), 5u);
  EXPECT_TRUE(log.Messages(Engine::LogLevel::Warning).empty());
}

TEST_F(Layout, ACharacterNoFaceHasIsDrawnAsNothingAndNamed) {
  // The literal is split before the b because b is a hex digit: in one piece it would be read as
  // part of the \xA7 escape.
  const Engine::LaidOutText laid = Line("a\xF0\x9F\x92\xA7" "b");  // a droplet emoji between letters
  EXPECT_EQ(laid.glyphs.size(), 2u) << "no box";
  EXPECT_EQ(laid.uncovered, U"\U0001F4A7");
  Engine::LogCapture log;
  fonts.SetLanguage("de");
  // Asked twice on purpose: the second call must stay silent.
  fonts.WarnUncovered(laid.uncovered);
  fonts.WarnUncovered(laid.uncovered);
  ASSERT_EQ(log.Messages(Engine::LogLevel::Warning).size(), 1u) << "once per language";
  EXPECT_NE(log.Messages(Engine::LogLevel::Warning)[0].find("U+1F4A7 in the language 'de'"), std::string::npos)
      << log.Messages(Engine::LogLevel::Warning)[0];
}

TEST_F(Layout, ATextBeyondTheLengthCapIsCutWithAWarning) {
  Engine::LogCapture log;
  const std::string word(Engine::MaxTextLength * 3, 'w');
  Engine::TextStyle style;
  style.size = 20;
  // The box is far larger than the text needs, so it is the length cap that makes fits false.
  const Engine::LaidOutText laid = Lay(word.c_str(), style, {100000, 100000});
  EXPECT_TRUE(laid.cutLength);
  EXPECT_FALSE(laid.fits);
  EXPECT_EQ(laid.glyphs.size(), Engine::MaxTextLength);
  ASSERT_EQ(log.Messages(Engine::LogLevel::Warning).size(), 1u);
  EXPECT_NE(log.Messages(Engine::LogLevel::Warning)[0].find("12288 characters is cut to its first 4096"),
            std::string::npos);
}

TEST(GlyphAtlas, RendersEachGlyphOnceAndGrowsKeepingWhatItHolds) {
  auto face = Engine::FontFace::Load(FontPath);
  ASSERT_NE(face, nullptr);
  Engine::GlyphAtlas atlas;
  // A copy, kept to compare with after the atlas has grown.
  const Engine::AtlasGlyph first = atlas.Glyph(*face, face->GlyphOf(U'W'));
  const auto firstAtlas = atlas.atlas().texture();
  // The same address twice means the second look-up found the stored glyph instead of rendering it
  // again.
  EXPECT_EQ(&atlas.Glyph(*face, face->GlyphOf(U'W')), &atlas.Glyph(*face, face->GlyphOf(U'W')));
  EXPECT_EQ(atlas.glyphCount(), 1u);
  // Enough distinct glyphs to overflow the first atlas.
  for (uint32_t glyph = 1; glyph < 1200; ++glyph) atlas.Glyph(*face, glyph);
  ASSERT_GT(atlas.atlas().generation(), 0);
  // The atlas grows in height and keeps its width, so a pixel has the same offset in the old
  // texture and the new one.
  ASSERT_GT(atlas.atlas().texture()->height(), firstAtlas->height());
  for (int row = first.atlasY; row < first.atlasY + first.height; ++row) {
    const size_t start = static_cast<size_t>(row) * Engine::GlyphAtlas::Width + static_cast<size_t>(first.atlasX);
    ASSERT_TRUE(std::equal(firstAtlas->data() + start, firstAtlas->data() + start + first.width,
                           atlas.atlas().texture()->data() + start))
        << "old glyphs stay where they were";
  }
  EXPECT_EQ(atlas.Glyph(*face, face->GlyphOf(U'W')).atlasX, first.atlasX);
  // Edges sit at the middle value: the corner of the box, well outside the ink, is dark, its middle bright.
  const auto* pixels = atlas.atlas().texture()->data();
  const auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y) * Engine::GlyphAtlas::Width + x]; };
  EXPECT_LT(at(first.atlasX, first.atlasY), 40);
  // The top of the box is at its last row. Going down by the Spread margin and 2 more pixels lands
  // inside the middle stroke, where the value is above the 128 of an edge.
  EXPECT_GT(at(first.atlasX + first.width / 2, first.atlasY + first.height - Engine::GlyphAtlas::Spread - 2), 128)
      << "the W's middle stroke meets its top there";
}

TEST(FontLibrary, ReadsAFamilyWhenFirstNeededAndFallsBackToTheDefaultNamingWhatIsMissing) {
  Engine::LogCapture log;
  Engine::FontLibrary fonts;
  fonts.Load(std::vector<Engine::FontFamilyFiles>{
      {"body", {FontPath}, {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}}, {"display", {"/no/such/Round.ttf"}, {}}});
  EXPECT_TRUE(log.Messages(Engine::LogLevel::Warning).empty()) << "nothing asked for the display font yet";
  const Engine::FontChain& bold = fonts.Find("body", true);
  ASSERT_NE(bold.lines, nullptr);
  // The family has a bold file, so nothing needs to be thickened artificially, and the bold chain
  // takes its lines from another face than the regular one.
  EXPECT_FALSE(bold.synthesizeBold);
  EXPECT_NE(bold.lines, fonts.Find("body", false).lines);
  // Its one file does not exist, so "display" ends up with the same face as "body".
  EXPECT_EQ(fonts.Find("display", false).lines, fonts.Find("body", false).lines);
  const auto warnings = log.Messages(Engine::LogLevel::Warning);
  ASSERT_EQ(warnings.size(), 3u) << "the file, the family, then its name standing for the default";
  EXPECT_NE(warnings[0].find("/no/such/Round.ttf"), std::string::npos);
  // A look-up in the other weight must not repeat the warnings either.
  fonts.Find("display", true);
  EXPECT_EQ(log.Messages(Engine::LogLevel::Warning).size(), 3u) << "each once, not per look-up";
}

}  // namespace
