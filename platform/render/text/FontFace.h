#pragma once
// One face of a font file, read through FreeType (outlines, signed-distance-field glyphs) and
// HarfBuzz (shaping), both made for fonts nobody checked. A file that is missing, too large, not a
// font or damaged in a way that shows at once is refused with a message naming it; a glyph that
// cannot be drawn, or whose outline is absurdly complex, draws as a blank.
// A face belongs to one thread at a time; another thread opens its own face on the same bytes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace Engine {

// A glyph's distance field, rows top-down. Edges sit at 128; each pixel away from an edge changes
// the value by 128 / spread, inside above it.
struct SdfBitmap {
  int width = 0, height = 0;  // 0 for blanks (a space)
  // The box's offset from the pen, in pixels: its left edge right of it, its top above the baseline.
  int left = 0, top = 0;
  std::vector<unsigned char> pixels;
};

// Coverage of a glyph (0 outside, 255 inside), rows top-down, for small fixed-size text.
using CoverageBitmap = SdfBitmap;

class FontFace {
 public:
  // The size glyphs are measured and drawn at, in pixels; texts of every size scale them. Every
  // face takes the same em, EmShare of it, so that letters of stand-in faces match the text's own
  // (Noto Sans Arabic's marks reach twice as far above and below as DejaVu's): BaseSize is then
  // DejaVu Sans's height from its lowest descender to its highest ascender.
  static constexpr float BaseSize = 40;
  static constexpr float EmShare = 0.859f;
  static constexpr size_t MaxFileBytes = 64u << 20;
  // Beyond this a glyph is refused: the most complex ideographs have a few hundred points.
  static constexpr int MaxOutlinePoints = 4000;

  // Nothing, after a warning naming the file and why, when it cannot serve.
  static std::unique_ptr<FontFace> Load(const std::string& path, int faceIndex = 0);
  // The same face over bytes already read (shared with the face they came from).
  static std::unique_ptr<FontFace> Open(std::shared_ptr<const std::string> bytes, const std::string& name,
                                        int faceIndex = 0);
  // Another face on the same bytes, for another thread; same id.
  std::unique_ptr<FontFace> Reopen() const;
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // The file, or the name it was opened under.
  const std::string& name() const { return name_; }
  // Stable for the run and shared by a reopened face: glyph caches key on it.
  int id() const { return id_; }

  // The face's glyph for a code point; 0 when it has none.
  uint32_t GlyphOf(char32_t codePoint) const;
  // Its horizontal advance in pixels at the base size (shaping gives kerned ones).
  float Advance(uint32_t glyph) const;
  // HarfBuzz's view of the face, in font units.
  hb_font_t* shaping() const { return shaping_; }
  // Pixels at the base size per font unit.
  float scale() const { return scale_; }
  float ascent() const { return ascent_; }   // pixels at the base size
  float descent() const { return descent_; }  // negative: below the baseline
  float lineHeight() const { return ascent_ - descent_ + lineGap_; }

  // The glyph's distance field at the base size with `spread` pixels of margin; false (and a blank)
  // when it has no outline or cannot be drawn.
  bool RenderSdf(uint32_t glyph, int spread, SdfBitmap& out);
  // The glyph's coverage at a pixel size (measured as the base size is).
  bool RenderCoverage(uint32_t glyph, float pixelHeight, CoverageBitmap& out);

 private:
  FontFace() = default;
  static std::unique_ptr<FontFace> Create(std::shared_ptr<const std::string> bytes, const std::string& name,
                                          int faceIndex, int id, std::string& problem);
  bool LoadOutline(uint32_t glyph, float pixelHeight);

  std::shared_ptr<const std::string> bytes_;
  std::string name_;
  int faceIndex_ = 0;
  int id_ = 0;
  FT_LibraryRec_* library_ = nullptr;
  FT_FaceRec_* face_ = nullptr;
  hb_font_t* shaping_ = nullptr;
  float scale_ = 0;
  float ascent_ = 0, descent_ = 0, lineGap_ = 0;
  float sizedAt_ = 0;  // the pixel height FreeType's size is set to
  int spread_ = 0;     // the distance-field spread FreeType is set to
};

}  // namespace Engine
