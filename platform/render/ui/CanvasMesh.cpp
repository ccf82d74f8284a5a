/*
 * Turns the enabled canvases of a scene into one mesh of textured quads, grouped so that pieces
 * drawn alike follow one another. Build runs BuildOnce, which walks the canvases and lets AddImage
 * and AddText append to pieces_; Compose then reorders those runs into mesh_ without changing what
 * covers what. Laid-out texts stay in texts_ from one build to the next and are reused while their
 * key matches. The mesh Build returns is a member that the next Build overwrites.
 */
#include "platform/render/ui/CanvasMesh.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Image.h"
#include "platform/core/Log.h"
#include "platform/core/ui/Canvas.h"
#include "platform/core/ui/CanvasGroup.h"
#include "platform/core/ui/RectTransform.h"
#include "platform/core/ui/RichText.h"
#include "platform/render/Quad.h"
#include "platform/render/text/Utf8.h"
#include "platform/render/ui/ImageMesh.h"

namespace Engine {

namespace {

// Thicker strokes for a bold asked of a family without a bold face, in distance units.
constexpr float SyntheticBold = 0.07f;
// The ramp of a text's drop shadow, in distance units: a soft edge of about two atlas pixels.
constexpr float ShadowSoftness = 0.12f;

TextStyle StyleOf(const TextGraphic& text) {
  TextStyle style;
  style.size = text.fontSize;
  style.wrap = text.wrap;
  style.autoSize = text.autoSize;
  style.minSize = text.minSize;
  style.maxSize = text.maxSize;
  // Relies on the alignments being numbered left to right, then top to bottom: 5 gives column 2,
  // Right, and row 1, Middle.
  const int index = static_cast<int>(text.alignment);
  style.horizontal = static_cast<HorizontalAlign>(index % 3);
  style.vertical = static_cast<VerticalAlign>(index / 3);
  return style;
}

}  // namespace

const UiMesh& CanvasMesh::Build(const Scene& scene) {
  const int pictures = sprites_.generation();
  const int glyphs = fonts_.atlas().generation();
  BuildOnce(scene);
  // An atlas that grew moved what earlier parts of the mesh point at: once more, everything known.
  if (pictures != sprites_.generation() || glyphs != fonts_.atlas().generation()) BuildOnce(scene);
  // Texts drawn in the last pass carry its number; the rest are gone, hidden or empty, and their
  // layouts are dropped along with their warned flag.
  std::erase_if(texts_, [this](const auto& entry) { return entry.second.build != build_; });
  return mesh_;
}

void CanvasMesh::BuildOnce(const Scene& scene) {
  pieces_.Clear();
  ++build_;
  textsLaidOut_ = 0;
  for (Canvas* canvas : Canvas::Enabled(scene)) {
    const std::vector<RectTransform*>& elements = canvas->Elements();
    const std::vector<Graphic*>& graphics = canvas->Graphics();
    // The two lists are read in step, with a null graphic where an element draws nothing.
    for (size_t i = 0; i < elements.size() && i < graphics.size(); ++i) {
      const Graphic* graphic = graphics[i];
      if (!graphic) continue;
      pieces_.StartPiece();
      if (const auto* image = dynamic_cast<const Image*>(graphic)) {
        AddImage(*image, *elements[i]);
      } else if (const auto* text = dynamic_cast<const TextGraphic*>(graphic)) {
        AddText(*text, *elements[i]);
      }
    }
  }
  Compose();
}

// Gives each run the lowest layer that keeps it above the earlier runs it overlaps, then sorts by
// layer. An icon, a label over it and a second icon elsewhere from the same texture get layers 0,
// 1 and 0, so both icons are drawn together before the label.
void CanvasMesh::Compose() {
  struct Piece {
    // Points into pieces_.runs, which must not change until the runs are copied into mesh_.
    const UiDrawRun* run;
    float left, bottom, right, top;
    int layer = 0;
  };
  std::vector<Piece> pieces;
  pieces.reserve(pieces_.runs.size());
  for (const UiDrawRun& run : pieces_.runs) {
    if (run.indexCount == 0) continue;
    // Starts inside out, so the first vertex sets all four sides.
    Piece piece{&run, 1e30f, 1e30f, -1e30f, -1e30f};
    for (size_t i = run.firstVertex; i < run.firstVertex + run.vertexCount; ++i) {
      const UiVertex& vertex = pieces_.vertices[i];
      piece.left = std::min(piece.left, vertex.x), piece.right = std::max(piece.right, vertex.x);
      piece.bottom = std::min(piece.bottom, vertex.y), piece.top = std::max(piece.top, vertex.y);
    }
    for (const Piece& before : pieces) {
      // Strict comparisons: boxes that merely touch do not count as overlapping.
      const bool overlaps = before.left < piece.right && piece.left < before.right && before.bottom < piece.top &&
                            piece.bottom < before.top;
      if (!overlaps) continue;
      // Runs drawn the same way may share a layer even when they overlap, because the sort below
      // keeps their order.
      const bool sameWay = before.run->texture == run.texture && before.run->glyphs == run.glyphs;
      piece.layer = std::max(piece.layer, before.layer + (sameWay ? 0 : 1));
    }
    pieces.push_back(piece);
  }
  // Inside a layer, pieces that draw differently never overlap: group them by how they draw, in
  // the order those ways first appear.
  std::vector<std::pair<const Texture2D*, bool>> ways;
  auto wayOf = [&ways](const UiDrawRun& run) {
    const std::pair<const Texture2D*, bool> way{run.texture.get(), run.glyphs};
    const auto found = std::find(ways.begin(), ways.end(), way);
    if (found != ways.end()) return found - ways.begin();
    ways.push_back(way);
    return static_cast<std::ptrdiff_t>(ways.size() - 1);
  };
  std::vector<std::pair<std::pair<int, std::ptrdiff_t>, size_t>> order;
  order.reserve(pieces.size());
  for (size_t i = 0; i < pieces.size(); ++i) order.push_back({{pieces[i].layer, wayOf(*pieces[i].run)}, i});
  // Compares the layer and way alone; stability is what keeps equal ones in canvas order.
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  mesh_.Clear();
  for (const auto& [key, index] : order) mesh_.Append(pieces_, *pieces[index].run);
}

void CanvasMesh::AddImage(const Image& image, const RectTransform& element) {
  const Color color = image.EffectiveColor();
  if (color.a <= 0) return;
  const bool pictured = image.sprite && image.sprite->texture();
  const TextureRegion region = pictured ? sprites_.Find(*image.sprite) : sprites_.White();
  AddImageMesh(pieces_, image, element.rect(), element.localToScreen(), ToColor32(color), region);
}

CanvasMesh::CachedText& CanvasMesh::LaidOut(const TextGraphic& text, const Rect& rect) {
  CachedText& cached = texts_[text.GetInstanceID()];
  // Stamped before the early return, so that a reused layout also survives the clean-up in Build.
  cached.build = build_;
  // Holds what the layout depends on. Colour and position are left out, as AddText and AddGlyphs
  // apply them afterwards, so a text that moves or changes colour is not laid out again.
  TextKey key{text.text,        text.font,       text.fontSize,  text.minSize,           text.maxSize,
              text.bold,        text.wrap,       text.autoSize,  text.alignment,         {rect.width, rect.height}};
  // An entry without a font never counts as a match, so its face is looked up again on the next
  // pass.
  if (cached.face.font && cached.key == key) return cached;
  cached.key = std::move(key);
  cached.face = fonts_.Find(text.font, text.bold);
  cached.laid = cached.face.font ? LayOutText(*cached.face.font, DecodeUtf8(text.text), StyleOf(text),
                                              {rect.width, rect.height})
                                 : LaidOutText{};
  ++textsLaidOut_;
  if (!cached.laid.fits && cached.face.font && !cached.warned) {
    cached.warned = true;
    Log::Warning("Text '{0}' does not fit its {1} x {2} box even at size {3}; the rest is cut off", text.text,
                 std::lround(rect.width), std::lround(rect.height), std::lround(cached.laid.size));
  }
  return cached;
}

void CanvasMesh::AddText(const TextGraphic& text, const RectTransform& element) {
  if (text.text.empty()) return;
  const Color color = text.EffectiveColor();
  // A text with a fully transparent fill draws no outline or shadow either.
  if (color.a <= 0) return;
  const Rect rect = element.rect();
  const CachedText& cached = LaidOut(text, rect);
  if (cached.laid.glyphs.empty()) return;

  const Affine2 toScreen = element.localToScreen();
  const float screenScale = std::sqrt(toScreen.a * toScreen.a + toScreen.b * toScreen.b);
  // Screen pixels per atlas pixel sets how wide the anti-aliasing ramp is in distance units.
  const float pixels = std::max(1e-3f, cached.laid.size / SdfFont::BaseSize * screenScale);
  const float distancePerPixel = SdfFont::DistanceStep / 255.0f;
  // Smaller text needs a wider ramp: at screen scale 1, size 40 gives about 0.044 and size 20
  // about 0.088.
  const float softness = std::clamp(0.7f * distancePerPixel / pixels, 0.004f, 0.25f);
  // Lowering the edge from about 0.50 to 0.43 takes in roughly one more atlas pixel around the
  // strokes.
  const float edge = SdfFont::EdgeValue / 255.0f - (cached.face.synthesizeBold ? SyntheticBold : 0.0f);
  float outline = 0;
  Color32 outlineColor = ToColor32(color);
  if (const auto* rich = dynamic_cast<const RichText*>(&text); rich && rich->outlineWidth > 0) {
    // The width is a fraction of the font size: 0.05 is 2 atlas pixels, or about 0.125 in distance
    // units. The upper limit keeps outline and ramp above 0, where the field ends and the glyph's
    // box would show. It is at least 0.16, so the clamp's bounds stay in order.
    outline = std::clamp(rich->outlineWidth * SdfFont::BaseSize * distancePerPixel, 0.0f, edge - softness - 0.02f);
    Color shown = Multiply(rich->outlineColor, text.tint);
    // The outline has its own colour, so the tint and group alpha are applied here for it to fade
    // with the letters.
    shown.a *= CanvasGroup::AlphaAt(text.gameObject());
    outlineColor = ToColor32(shown);
  }
  const GlyphLook look{ToColor32(color), outlineColor, edge, softness, outline};
  // The shadow goes in before the letters; both draw from the atlas in the same way, so Compose
  // keeps that order.
  if (const auto* rich = dynamic_cast<const RichText*>(&text); rich && rich->shadowColor.a > 0) {
    Color shadow = Multiply(rich->shadowColor, text.tint);
    shadow.a *= CanvasGroup::AlphaAt(text.gameObject());
    const Color32 shadow32 = ToColor32(shadow);
    // The outlined silhouette, blurred a little, under the letters.
    AddGlyphs(cached, rect, toScreen, rich->shadowOffset,
              {shadow32, shadow32, edge, std::max(softness, ShadowSoftness), std::min(outline, edge - ShadowSoftness)});
  }
  AddGlyphs(cached, rect, toScreen, {}, look);
}

void CanvasMesh::AddGlyphs(const CachedText& cached, const Rect& rect, const Affine2& toScreen, Vec2 offset,
                           const GlyphLook& look) {
  const std::shared_ptr<Texture2D>& atlas = fonts_.atlas().texture();
  const auto atlasWidth = static_cast<float>(atlas->width());
  // Cached glyphs hold atlas pixels, so the division uses the current height: row 128 is 0.5 in a
  // texture 256 high and 0.25 at 512.
  const auto atlasHeight = static_cast<float>(atlas->height());
  // Glyph boxes carry the whole distance-field margin; only the outline and the ramp need it.
  const float thickening = SdfFont::EdgeValue / 255.0f - look.edge;
  // For plain text at size 40 and scale 1 the ramp needs 0.7 pixels, rounded up to 1 plus 1 spare,
  // so 6 of the 8 margin pixels are trimmed.
  const float margin = std::ceil((look.outline + look.softness + thickening) * 255.0f / SdfFont::DistanceStep) + 1;
  const float trim = std::max(0.0f, static_cast<float>(SdfFont::Spread) - margin);
  // The same trim in layout units. Quad and texture box shrink together, so the letter keeps its
  // size and place.
  const float trimUnits = trim * cached.laid.size / SdfFont::BaseSize;
  for (const PlacedGlyph& glyph : cached.laid.glyphs) {
    const uint16_t first = pieces_.Begin(atlas, true, 4);
    const float u0 = (static_cast<float>(glyph.atlasX) + trim) / atlasWidth;
    const float v0 = (static_cast<float>(glyph.atlasY) + trim) / atlasHeight;
    const float u1 = (static_cast<float>(glyph.atlasX + glyph.atlasWidth) - trim) / atlasWidth;
    const float v1 = (static_cast<float>(glyph.atlasY + glyph.atlasHeight) - trim) / atlasHeight;
    const float x0 = glyph.x0 + trimUnits + offset.x, x1 = glyph.x1 - trimUnits + offset.x;
    const float y0 = glyph.y0 + trimUnits + offset.y, y1 = glyph.y1 - trimUnits + offset.y;
    // Corners and texture coordinates must keep the same order; atlas rows run bottom-up, so v0
    // belongs to the lower edge.
    const Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    const Vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    for (int corner = 0; corner < 4; ++corner) {
      // Layout starts at the rectangle's bottom-left, hence the added origin. The shadow offset is
      // already included, so it turns and scales with the element.
      const Vec2 screen = toScreen.Apply({rect.x + corners[corner].x, rect.y + corners[corner].y});
      UiVertex vertex;
      vertex.x = screen.x;
      vertex.y = screen.y;
      vertex.u = uvs[corner].x;
      vertex.v = uvs[corner].y;
      vertex.color = look.fill;
      vertex.outlineColor = look.outlineColor;
      vertex.edge = look.edge;
      vertex.softness = look.softness;
      vertex.outline = look.outline;
      pieces_.Add(vertex);
    }
    pieces_.Quad(first);
  }
}

}  // namespace Engine
