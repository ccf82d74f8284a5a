/*
 * Checks what happens when font files are whole, damaged or missing. Damaged copies of a good font
 * are written to the temporary folder and loaded; each must either be refused with one warning
 * that names it, or survive shaping and drawing. The second test gives a family several candidate
 * files and expects the first usable one to serve, with a warning for each one passed over.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/render/text/FontFace.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/TextLayout.h"
#include "platform/render/text/Utf8.h"

namespace {

const char* const FontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The kinds of damage are matched by their text. The last of the test's list, "table offsets past
// the end", has no branch of its own and is what remains at the bottom, so a misspelt kind would
// end up there as well.
std::string Damaged(const std::string& bytes, const std::string& how) {
  std::string out = bytes;
  if (how == "empty") return {};
  if (how == "cut to 1000 bytes") return out.substr(0, 1000);
  if (how == "cut in half") return out.substr(0, out.size() / 2);
  if (how == "1 % of bytes flipped") {
    // A fixed seed damages the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    // The mask is 1 to 255, never 0, so each step really changes the byte it picks.
    for (size_t i = 0; i < out.size() / 100; ++i) out[random() % out.size()] ^= static_cast<char>(1 + random() % 255);
    return out;
  }
  // The table directory: 12 bytes of header, then 16 per table, its offset at byte 8 of each.
  const size_t tables = (static_cast<unsigned char>(out[4]) << 8) | static_cast<unsigned char>(out[5]);
  for (size_t i = 0; i < tables; ++i) {
    // The offset of table 0 is at byte 20, that of table 1 at byte 36.
    const size_t at = 12 + 16 * i + 8;
    // Offsets are stored high byte first, so these two make each at least 0x7F7F0000, about two
    // thousand million and far past the end of the file.
    out[at] = out[at + 1] = '\x7f';
  }
  return out;
}

}  // namespace

// Whatever a damaged file holds, reading it either refuses it with its name or gives a face that
// shapes and draws without crashing or hanging.
TEST(FontFace, ADamagedFileIsRefusedByNameOrDrawsSafely) {
  const std::string bytes = Engine::Files::ReadAllText(FontPath);
  for (const char* how : {"empty", "cut to 1000 bytes", "cut in half", "1 % of bytes flipped", "table offsets past the end"}) {
    const std::string path = testing::TempDir() + "/damaged.ttf";
    Engine::Files::WriteAllText(path, Damaged(bytes, how));
    // A fresh capture per kind of damage, so the count of one warning is not mixed with earlier
    // ones.
    Engine::LogCapture log;
    std::unique_ptr<Engine::FontFace> face = Engine::FontFace::Load(path);
    if (!face) {
      ASSERT_EQ(log.Messages(Engine::LogLevel::Warning).size(), 1u) << how;
      EXPECT_NE(log.Messages(Engine::LogLevel::Warning)[0].find("'" + path + "'"), std::string::npos) << how;
      continue;
    }
    Engine::FontChain chain;
    // The chain holds plain pointers; face owns the font and is declared first, so it outlives the
    // chain.
    chain.faces = {face.get()};
    chain.lines = face.get();
    Engine::GlyphAtlas atlas;
    Engine::LayOutText(chain, atlas, Engine::DecodeUtf8("Wash the wall, find 12 stickers! fi AV"), {}, {400, 300});
    Engine::SdfBitmap bitmap;
    // Goes by glyph number, so it also reaches outlines the text above never uses. Nothing is
    // expected of the bitmaps: getting through the loop is the test.
    for (uint32_t glyph = 0; glyph < 600; ++glyph) face->RenderSdf(glyph, Engine::GlyphAtlas::Spread, bitmap);
  }
  // The plain file, for contrast, serves.
  EXPECT_NE(Engine::FontFace::Load(FontPath), nullptr);
}

TEST(FontFace, ADamagedOrMissingFileIsNamedAndTheNextOfItsCandidatesServes) {
  const std::string broken = testing::TempDir() + "/broken.ttf";
  Engine::Files::WriteAllText(broken, "not a font at all");
  Engine::LogCapture log;
  Engine::FontLibrary fonts;
  fonts.Load(std::vector<Engine::FontFamilyFiles>{{"body", {"/no/such/font.ttf", broken, FontPath}, {}}});
  const auto warnings = log.Messages(Engine::LogLevel::Warning);
  // One for each candidate passed over, in the order they are listed. The two messages differ, as
  // a file that cannot be read is not the same as one that is no font.
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("'/no/such/font.ttf' cannot be read"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("'" + broken + "' cannot serve: it is not a font file"), std::string::npos) << warnings[1];
  ASSERT_NE(fonts.Find("body", false).lines, nullptr);
  EXPECT_EQ(fonts.Find("body", false).lines->name(), FontPath);
}
