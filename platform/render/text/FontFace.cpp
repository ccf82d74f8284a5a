/*
 * Opens a font's bytes in FreeType, which draws glyphs, and in HarfBuzz, which maps characters and
 * measures advances, and brings both to the same pixel scale. Load reads a file and hands its
 * bytes to Open; Open and Reopen both end in Create, which checks the face before it lets it out.
 * Both drawing methods go through LoadOutline, which sets FreeType's size, and then copy the
 * face's single glyph slot, which the next glyph overwrites.
 */
#include "platform/render/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <hb-ot.h>
#include <hb.h>

#include <atomic>
#include <cstring>

#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace Engine {

namespace {

// Atomic, as faces may be opened on several threads; ids start at 1 and are not handed out twice.
std::atomic<int> nextId{1};

// False, leaving a blank, for a bitmap without pixels (a damaged glyph may give rows but no width).
bool CopyBitmap(const FT_Bitmap& bitmap, SdfBitmap& out) {
  if (bitmap.width == 0 || bitmap.rows == 0 || !bitmap.buffer) return false;
  out.width = static_cast<int>(bitmap.width);
  out.height = static_cast<int>(bitmap.rows);
  out.pixels.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
  for (int row = 0; row < out.height; ++row) {
    const long pitch = bitmap.pitch;
    // With a negative pitch the buffer starts at the bottom row: with 5 rows and a pitch of -8,
    // the top row starts at byte 32. Rows are copied one by one because the pitch may be wider
    // than the width.
    const unsigned char* source = bitmap.buffer + (pitch >= 0 ? row * pitch : (out.height - 1 - row) * -pitch);
    std::memcpy(out.pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(out.width), source,
                static_cast<size_t>(out.width));
  }
  return true;
}

}  // namespace

std::unique_ptr<FontFace> FontFace::Load(const std::string& path, int faceIndex) {
  auto bytes = std::make_shared<std::string>();
  try {
    *bytes = Files::ReadAllText(path, MaxFileBytes + 1);
  } catch (const std::exception& error) {
    Log::Warning("Font '{0}' cannot be read ({1})", path, error.what());
    return nullptr;
  }
  // The read was allowed one byte more than the limit, so that a file over it can be told from one
  // exactly at it.
  if (bytes->size() > MaxFileBytes) {
    Log::Warning("Font '{0}' is larger than {1} MB: it is not read", path, MaxFileBytes >> 20);
    return nullptr;
  }
  return Open(std::move(bytes), path, faceIndex);
}

std::unique_ptr<FontFace> FontFace::Open(std::shared_ptr<const std::string> bytes, const std::string& name,
                                         int faceIndex) {
  std::string problem;
  // A face that fails still uses up its number, which leaves a gap but no clash.
  auto face = Create(std::move(bytes), name, faceIndex, nextId++, problem);
  if (!face) Log::Warning("Font '{0}' cannot serve: {1}", name, problem);
  return face;
}

std::unique_ptr<FontFace> FontFace::Reopen() const {
  std::string problem;
  // Shares the bytes but gets its own FreeType library and HarfBuzz font, so the two faces have no
  // drawing state in common. Keeping the id lets glyphs drawn by either serve under the same cache
  // key.
  auto face = Create(bytes_, name_, faceIndex_, id_, problem);
  if (!face) Log::Warning("Font '{0}' cannot be opened again: {1}", name_, problem);
  return face;
}

// On failure it fills in the problem and returns null; the destructor then frees whichever handles
// were already set. The bytes are stored in the face first because FreeType and HarfBuzz both read
// them in place and need them for as long as the face lives.
std::unique_ptr<FontFace> FontFace::Create(std::shared_ptr<const std::string> bytes, const std::string& name,
                                           int faceIndex, int id, std::string& problem) {
  std::unique_ptr<FontFace> face(new FontFace());
  face->bytes_ = std::move(bytes);
  face->name_ = name;
  face->faceIndex_ = faceIndex;
  face->id_ = id;
  if (FT_Init_FreeType(&face->library_) != 0) {
    problem = "FreeType could not start";
    return nullptr;
  }
  const auto* data = reinterpret_cast<const FT_Byte*>(face->bytes_->data());
  if (FT_New_Memory_Face(face->library_, data, static_cast<FT_Long>(face->bytes_->size()), faceIndex, &face->face_) != 0) {
    face->face_ = nullptr;
    problem = "it is not a font file, or it is damaged";
    return nullptr;
  }
  const FT_Face ft = face->face_;
  const int height = ft->ascender - ft->descender;
  if (!FT_IS_SCALABLE(ft) || ft->num_glyphs <= 0) {
    problem = "it has no outlines";
    return nullptr;
  }
  // Runs before the divisions by the em size below, so a zero there never reaches them.
  if (ft->units_per_EM < 16 || ft->units_per_EM > 16384 || height <= 0 || height > 8 * ft->units_per_EM) {
    problem = "its size fields are damaged";
    return nullptr;
  }
  hb_blob_t* blob = hb_blob_create(face->bytes_->data(), static_cast<unsigned>(face->bytes_->size()),
                                   HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* shapingFace = hb_face_create(blob, static_cast<unsigned>(faceIndex));
  // Drops only this function's reference: the HarfBuzz face keeps the blob, and the font below
  // keeps the face in turn.
  hb_blob_destroy(blob);
  face->shaping_ = hb_font_create(shapingFace);
  const unsigned glyphCount = hb_face_get_glyph_count(shapingFace);
  hb_face_destroy(shapingFace);
  // HarfBuzz returns an empty face rather than null for bytes it cannot parse, so a count of zero
  // is how failure shows.
  if (glyphCount == 0) {
    problem = "its tables are damaged";
    return nullptr;
  }
  hb_ot_font_set_funcs(face->shaping_);
  // One em is set to as many units as the font file uses, so HarfBuzz answers in font units and
  // scale_ alone turns them into pixels.
  hb_font_set_scale(face->shaping_, ft->units_per_EM, ft->units_per_EM);
  // With 1000 units per em this is 40 * 0.859 / 1000 = 0.03436, so an advance of 500 units is
  // 17.18 pixels.
  face->scale_ = BaseSize * EmShare / static_cast<float>(ft->units_per_EM);
  face->ascent_ = static_cast<float>(ft->ascender) * face->scale_;
  face->descent_ = static_cast<float>(ft->descender) * face->scale_;
  // FreeType's height runs from baseline to baseline; what it has beyond ascender minus descender
  // is the gap, and a font that gives less gets none.
  face->lineGap_ = std::max(0.0f, static_cast<float>(ft->height - height) * face->scale_);
  return face;
}

// The face must go before the library that owns it. The bytes are a member, so they are released
// only after this body has run.
FontFace::~FontFace() {
  if (shaping_) hb_font_destroy(shaping_);
  if (face_) FT_Done_Face(face_);
  if (library_) FT_Done_FreeType(library_);
}

uint32_t FontFace::GlyphOf(char32_t codePoint) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(shaping_, codePoint, &glyph) ? glyph : 0;
}

float FontFace::Advance(uint32_t glyph) const {
  return static_cast<float>(hb_font_get_glyph_h_advance(shaping_, glyph)) * scale_;
}

// Leaves the glyph's unhinted outline in the face's slot. False also for a glyph without points,
// such as a space, so callers treat blanks and failures alike.
bool FontFace::LoadOutline(uint32_t glyph, float pixelHeight) {
  if (sizedAt_ != pixelHeight) {
    // FreeType takes sizes in 64ths of a point, and at 72 dpi a point is a pixel: a height of 40
    // gives 34.36 * 64, cut to 2199.
    const auto em = static_cast<FT_F26Dot6>(pixelHeight * EmShare * 64);
    if (FT_Set_Char_Size(face_, 0, em, 72, 72) != 0) return false;
    // Recorded only once FreeType has accepted the size, so a failed change is tried again next
    // time.
    sizedAt_ = pixelHeight;
  }
  if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return false;
  const FT_GlyphSlot slot = face_->glyph;
  return slot->format == FT_GLYPH_FORMAT_OUTLINE && slot->outline.n_points > 0 &&
         slot->outline.n_points <= MaxOutlinePoints;
}

bool FontFace::RenderSdf(uint32_t glyph, int spread, SdfBitmap& out) {
  out = SdfBitmap{};
  // The spread belongs to this face's own FreeType library, so it is set again only when it
  // changes. "bsdf" is the renderer that works from a bitmap, the one used below.
  if (spread_ != spread) {
    FT_Int value = spread;
    if (FT_Property_Set(library_, "bsdf", "spread", &value) != 0) return false;
    spread_ = spread;
  }
  // From the glyph's coverage rather than its outline: FreeType's bitmap-to-distance renderer takes
  // a fifth to a half of the time of its outline one, for edges as crisp at the sizes texts use.
  if (!LoadOutline(glyph, BaseSize) || FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) != 0 ||
      FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_SDF) != 0) {
    return false;
  }
  const FT_GlyphSlot slot = face_->glyph;
  if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || !CopyBitmap(slot->bitmap, out)) return false;
  out.left = slot->bitmap_left;
  out.top = slot->bitmap_top;
  return true;
}

// May leave FreeType at another size than the base one; RenderSdf needs no reset, as LoadOutline
// compares the size on each call.
bool FontFace::RenderCoverage(uint32_t glyph, float pixelHeight, CoverageBitmap& out) {
  out = CoverageBitmap{};
  if (!LoadOutline(glyph, pixelHeight) || FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
  const FT_GlyphSlot slot = face_->glyph;
  if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || !CopyBitmap(slot->bitmap, out)) return false;
  out.left = slot->bitmap_left;
  out.top = slot->bitmap_top;
  return true;
}

}  // namespace Engine
