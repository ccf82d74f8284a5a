/*
 * Gathers the images and texts of a scene's enabled canvases as screen-space pieces and regroups
 * them into the meshes to draw. One pass fills pieces_ and opaquePieces_ in hierarchy order,
 * FoldShades then tints what lies behind full-screen shades and marks the first vertex still
 * shown, and Compose sorts the rest into mesh_ and opaque_. FoldShades has to come before Compose,
 * which copies the tinted vertices and skips by those marks. Text layouts outlive a build in
 * texts_, stamped with the pass that last used them.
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

}  // namespace

TextStyle StyleOf(const TextGraphic& text) {
  TextStyle style;
  style.size = text.fontSize;
  style.wrap = text.wrap;
  style.autoSize = text.autoSize;
  style.minSize = text.minSize;
  style.maxSize = text.maxSize;
  // The alignments are read as a grid with three to a row: index 5 gives 5 % 3 = 2 for the
  // horizontal and 5 / 3 = 1 for the vertical. Reordering any of the three enums breaks this.
  const int index = static_cast<int>(text.alignment);
  style.horizontal = static_cast<HorizontalAlign>(index % 3);
  style.vertical = static_cast<VerticalAlign>(index / 3);
  return style;
}

// The atlases fill while the pieces are built, so their generations are compared before and after
// the pass. The returned mesh belongs to this object and is overwritten by the next call.
const UiMesh& CanvasMesh::Build(const Scene& scene) {
  const int pictures = sprites_.generation();
  const int glyphs = fonts_.atlas().generation();
  BuildOnce(scene);
  // An atlas that grew moved what earlier parts of the mesh point at: once more, everything known.
  if (pictures != sprites_.generation() || glyphs != fonts_.atlas().generation()) BuildOnce(scene);
  // A text the latest pass did not use (empty, transparent or no longer there) loses its layout
  // here, and with it the mark that it was already warned about.
  std::erase_if(texts_, [this](const auto& entry) { return entry.second.build != build_; });
  return mesh_;
}

void CanvasMesh::BuildOnce(const Scene& scene) {
  pieces_.Clear();
  opaquePieces_.Clear();
  ++build_;
  textsLaidOut_ = 0;
  const std::vector<Canvas*> canvases = Canvas::Enabled(scene);
  size_t count = 0;
  for (Canvas* canvas : canvases) count += canvas->Graphics().size();
  // Depths between the scene (0) and the near plane (-1), nearer for later elements.
  const float depthStep = 1.0f / static_cast<float>(count + 1);
  // Counts only what takes a depth, so it cannot pass count: with 3 graphics the step is 0.25 and
  // the depths are -0.25, -0.5 and -0.75, short of the near plane.
  size_t placed = 0;
  std::vector<Shade> shades;
  for (Canvas* canvas : canvases) {
    const Rect area = canvas->rect();
    const Affine2& toScreen = canvas->canvasToScreen();
    const Vec2 corner0 = toScreen.Apply({area.x, area.y});
    const Vec2 corner1 = toScreen.Apply({area.x + area.width, area.y + area.height});
    const Rect screen{std::min(corner0.x, corner1.x), std::min(corner0.y, corner1.y), std::fabs(corner1.x - corner0.x),
                      std::fabs(corner1.y - corner0.y)};
    const std::vector<RectTransform*>& elements = canvas->Elements();
    const std::vector<Graphic*>& graphics = canvas->Graphics();
    for (size_t i = 0; i < elements.size() && i < graphics.size(); ++i) {
      const Graphic* graphic = graphics[i];
      if (!graphic) continue;
      const size_t firstVertex = pieces_.vertices.size();
      const size_t firstOpaque = opaquePieces_.vertices.size();
      pieces_.StartPiece();
      opaquePieces_.StartPiece();
      if (const auto* image = dynamic_cast<const Image*>(graphic)) {
        if (IsShade(*image, *elements[i], screen)) {
          // A shade adds no vertices and takes no depth. The recorded indices are where the next
          // element's vertices will start, so everything from there on lies in front of it.
          shades.push_back({image->EffectiveColor(), firstVertex, firstOpaque});
          continue;
        }
        AddImage(*image, *elements[i]);
      } else if (const auto* text = dynamic_cast<const TextGraphic*>(graphic)) {
        AddText(*text, *elements[i]);
      }
      const float depth = -depthStep * static_cast<float>(++placed);
      for (size_t v = firstVertex; v < pieces_.vertices.size(); ++v) pieces_.vertices[v].z = depth;
      for (size_t v = firstOpaque; v < opaquePieces_.vertices.size(); ++v) opaquePieces_.vertices[v].z = depth;
    }
  }
  FoldShades(shades);
  Compose();
}

// Holds for an untextured simple image that covers the canvas's whole screen area. One that fails
// a test is drawn as an ordinary image instead.
bool CanvasMesh::IsShade(const Image& image, const RectTransform& element, const Rect& screen) {
  if ((image.sprite && image.sprite->texture()) || image.type != Image::Type::Simple) return false;
  const Rect rect = element.rect();
  const Affine2& toScreen = element.localToScreen();
  const Vec2 a = toScreen.Apply({rect.x, rect.y}), b = toScreen.Apply({rect.x + rect.width, rect.y});
  const Vec2 c = toScreen.Apply({rect.x + rect.width, rect.y + rect.height}), d = toScreen.Apply({rect.x, rect.y + rect.height});
  constexpr float Slack = 0.01f;  // pixels
  // The corners go round as a, b, c, d. A mirrored rectangle passes, but a quarter turn does not,
  // even though its sides are straight on the screen.
  const bool upright = std::fabs(a.y - b.y) < Slack && std::fabs(c.y - d.y) < Slack && std::fabs(a.x - d.x) < Slack &&
                       std::fabs(b.x - c.x) < Slack;
  if (!upright) return false;
  const float left = std::min(a.x, b.x), right = std::max(a.x, b.x);
  const float bottom = std::min(a.y, d.y), top = std::max(a.y, d.y);
  return left <= screen.x + Slack && bottom <= screen.y + Slack && right >= screen.x + screen.width - Slack &&
         top >= screen.y + screen.height - Slack;
}

namespace {

// Cuts each run to [begin, end), because only the run tells glyphs from pictures. For the range 8
// to 20, a run of 8 vertices starting at 4 has vertices 8 to 11 tinted; a run outside the range is
// left alone.
void TintVertices(UiMesh& mesh, size_t begin, size_t end, const ShadeTint& tint) {
  if (tint.IsNone()) return;
  for (const UiDrawRun& run : mesh.runs) {
    const size_t from = std::max(begin, run.firstVertex), to = std::min(end, run.firstVertex + run.vertexCount);
    for (size_t v = from; v < to; ++v) {
      UiVertex& vertex = mesh.vertices[v];
      // A picture's texels multiply its colour: the shade's own colour goes into the added one.
      vertex.color = run.glyphs ? tint.Apply(vertex.color) : tint.Scale(vertex.color);
      vertex.outlineColor = tint.Apply(vertex.outlineColor);
    }
  }
}

}  // namespace

// Each vertex is tinted at most once, with the combined tint. Of 160 vertices with see-through
// shades starting at 40 and 100, those from 100 on stay as they are, 40 to 99 take the second
// shade and 0 to 39 take both.
void CanvasMesh::FoldShades(const std::vector<Shade>& shades) {
  // From the front: what lies between two shades takes the tint of every shade in front of it.
  ShadeTint tint;
  size_t piecesEnd = pieces_.vertices.size(), opaqueEnd = opaquePieces_.vertices.size();
  firstShownPiecesVertex_ = firstShownOpaqueVertex_ = 0;
  for (auto shade = shades.rbegin(); shade != shades.rend(); ++shade) {
    TintVertices(pieces_, shade->firstPiecesVertex, piecesEnd, tint);
    TintVertices(opaquePieces_, shade->firstOpaqueVertex, opaqueEnd, tint);
    tint = tint.After(shade->color);
    piecesEnd = shade->firstPiecesVertex;
    opaqueEnd = shade->firstOpaqueVertex;
    // Nothing shows through an opaque shade, so the walk ends here and the marks make Compose
    // leave out the earlier runs instead of tinting them.
    if (tint.IsOpaque()) {
      firstShownPiecesVertex_ = piecesEnd;
      firstShownOpaqueVertex_ = opaqueEnd;
      break;
    }
  }
  if (!tint.IsOpaque()) {
    TintVertices(pieces_, 0, piecesEnd, tint);
    TintVertices(opaquePieces_, 0, opaqueEnd, tint);
  }
  // The scene lies behind all shades, so it takes everything gathered, up to the first opaque
  // shade met from the front.
  sceneTint_ = tint;
}

void CanvasMesh::Compose() {
  struct Piece {
    const UiDrawRun* run;
    float left, bottom, right, top;
    int layer = 0;
  };
  std::vector<Piece> pieces;
  pieces.reserve(pieces_.runs.size());
  for (const UiDrawRun& run : pieces_.runs) {
    if (run.indexCount == 0 || run.firstVertex < firstShownPiecesVertex_) continue;
    Piece piece{&run, 1e30f, 1e30f, -1e30f, -1e30f};
    for (size_t i = run.firstVertex; i < run.firstVertex + run.vertexCount; ++i) {
      const UiVertex& vertex = pieces_.vertices[i];
      piece.left = std::min(piece.left, vertex.x), piece.right = std::max(piece.right, vertex.x);
      piece.bottom = std::min(piece.bottom, vertex.y), piece.top = std::max(piece.top, vertex.y);
    }
    for (const Piece& before : pieces) {
      // The comparisons are strict: pieces that merely share an edge do not overlap and may stay
      // in one layer.
      const bool overlaps = before.left < piece.right && piece.left < before.right && before.bottom < piece.top &&
                            piece.bottom < before.top;
      if (!overlaps) continue;
      const bool sameWay = before.run->texture == run.texture && before.run->glyphs == run.glyphs;
      // Say a text lies on a picture, in layers 1 and 0. A later picture from the same texture
      // goes to layer 2 if it overlaps the text, but stays in layer 0 if it overlaps only the
      // first picture, and can then be drawn together with it.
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
  // The sort has to be stable: overlapping pieces drawn the same way can share a layer, and only
  // their hierarchy order then puts the later one on top.
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  mesh_.Clear();
  for (const auto& [key, index] : order) mesh_.Append(pieces_, *pieces[index].run);
  // Opaque parts front to back, so that each pixel is filled once.
  opaque_.Clear();
  for (auto run = opaquePieces_.runs.rbegin(); run != opaquePieces_.runs.rend(); ++run) {
    if (run->indexCount > 0 && run->firstVertex >= firstShownOpaqueVertex_) opaque_.Append(opaquePieces_, *run);
  }
}

void CanvasMesh::AddImage(const Image& image, const RectTransform& element) {
  const Color color = image.EffectiveColor();
  if (color.a <= 0) return;
  const bool pictured = image.sprite && image.sprite->texture();
  // Looking up a sprite may grow the atlas, so the region is used at once and not kept for a later
  // pass. Fully transparent images have returned before this and ask for no place.
  const TextureRegion region = pictured ? sprites_.Find(*image.sprite) : sprites_.White();
  AddImageMesh(pieces_, image, element.rect(), element.localToScreen(), ToColor32(color), region,
               splitsOpaqueParts_ ? &opaquePieces_ : nullptr);
}

// Returns the layout kept for this component, redone when any part of the key differs. Colours,
// outline and shadow are not in the key because AddText applies them to the finished glyphs, so a
// fading text is not laid out again. The reference survives adding other texts, as an
// unordered_map keeps its elements in place, but not the clean-up in Build.
CanvasMesh::CachedText& CanvasMesh::LaidOut(const TextGraphic& text, const Rect& rect) {
  CachedText& cached = texts_[text.GetInstanceID()];
  const std::string& language = text.language.empty() ? fonts_.language() : text.language;
  TextKey key{text.text, text.font,     text.fontSize,  text.minSize,   text.maxSize,
              text.bold, text.wrap,     text.autoSize,  text.alignment, {rect.width, rect.height},
              language};
  // A new entry has build 0, while build_ is at least 1 during a pass, so a first layout is made
  // even if the default key happens to match.
  if (cached.build > 0 && cached.key == key) {
    cached.build = build_;
    return cached;
  }
  cached.build = build_;
  cached.key = std::move(key);
  const FontChain& chain = fonts_.Find(text.font, text.bold, language);
  cached.synthesizeBold = chain.synthesizeBold;
  cached.laid = LayOutText(chain, fonts_.glyphs(), DecodeUtf8(text.text), StyleOf(text), {rect.width, rect.height});
  if (!cached.laid.uncovered.empty()) fonts_.WarnUncovered(cached.laid.uncovered, language);
  ++textsLaidOut_;
  if (!cached.laid.fits && chain.lines && !cached.warned) {
    cached.warned = true;
    Log::Warning("Text '{0}' does not fit its {1} x {2} box even at size {3}; the rest is cut off", text.text,
                 std::lround(rect.width), std::lround(rect.height), std::lround(cached.laid.size));
  }
  return cached;
}

void CanvasMesh::AddText(const TextGraphic& text, const RectTransform& element) {
  if (text.text.empty()) return;
  const Color color = text.EffectiveColor();
  if (color.a <= 0) return;
  const Rect rect = element.rect();
  const CachedText& cached = LaidOut(text, rect);
  if (cached.laid.glyphs.empty()) return;

  const Affine2 toScreen = element.localToScreen();
  const float screenScale = std::sqrt(toScreen.a * toScreen.a + toScreen.b * toScreen.b);
  // Screen pixels per atlas pixel sets how wide the anti-aliasing ramp is in distance units.
  const float pixels = std::max(1e-3f, cached.laid.size / FontFace::BaseSize * screenScale);
  const float distancePerPixel = GlyphAtlas::DistanceStep / 255.0f;
  // The ramp narrows as the text grows on the screen: twice the pixels per atlas pixel gives half
  // the softness, until a limit is reached.
  const float softness = std::clamp(0.7f * distancePerPixel / pixels, 0.004f, 0.25f);
  const float edge = GlyphAtlas::EdgeValue / 255.0f - (cached.synthesizeBold ? SyntheticBold : 0.0f);
  float outline = 0;
  Color32 outlineColor = ToColor32(color);
  if (const auto* rich = dynamic_cast<const RichText*>(&text); rich && rich->outlineWidth > 0) {
    // The width is a fraction of the font size: times BaseSize it is in atlas pixels, times
    // distancePerPixel in distance units. The upper limit leaves 0.02 above zero after outline and
    // ramp are taken from the edge, so the outline stays within what the field can express.
    outline = std::clamp(rich->outlineWidth * FontFace::BaseSize * distancePerPixel, 0.0f, edge - softness - 0.02f);
    Color shown = Multiply(rich->outlineColor, text.tint);
    shown.a *= CanvasGroup::AlphaAt(text.gameObject());
    outlineColor = ToColor32(shown);
  }
  const GlyphLook look{ToColor32(color), outlineColor, edge, softness, outline};
  // The shadow is added before the letters because later quads of an element cover earlier ones.
  // Its offset is in the element's own units and goes through toScreen, so it turns and scales
  // with the text.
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

// Adds one quad per glyph. The cached layout holds atlas positions in pixels, and dividing by the
// atlas size only here lets a kept layout be used after that size has changed.
void CanvasMesh::AddGlyphs(const CachedText& cached, const Rect& rect, const Affine2& toScreen, Vec2 offset,
                           const GlyphLook& look) {
  const std::shared_ptr<Texture2D>& atlas = fonts_.atlas().texture();
  const auto atlasWidth = static_cast<float>(atlas->width());
  const auto atlasHeight = static_cast<float>(atlas->height());
  // Glyph boxes carry the whole distance-field margin; only the outline and the ramp need it.
  const float thickening = GlyphAtlas::EdgeValue / 255.0f - look.edge;
  // The distance needed outside the glyph, in whole atlas pixels with one to spare. If this came
  // to 5 and Spread were 8, trim would be 3 pixels on each side; a margin of Spread or more trims
  // nothing.
  const float margin = std::ceil((look.outline + look.softness + thickening) * 255.0f / GlyphAtlas::DistanceStep) + 1;
  const float trim = std::max(0.0f, static_cast<float>(GlyphAtlas::Spread) - margin);
  // The same cut in the text's units. Corners and texture coordinates must move in together, or
  // the letters would be stretched.
  const float trimUnits = trim * cached.laid.size / FontFace::BaseSize;
  for (const PlacedGlyph& glyph : cached.laid.glyphs) {
    const uint16_t first = pieces_.Begin(atlas, true, 4);
    const float u0 = (static_cast<float>(glyph.atlasX) + trim) / atlasWidth;
    const float v0 = (static_cast<float>(glyph.atlasY) + trim) / atlasHeight;
    const float u1 = (static_cast<float>(glyph.atlasX + glyph.atlasWidth) - trim) / atlasWidth;
    const float v1 = (static_cast<float>(glyph.atlasY + glyph.atlasHeight) - trim) / atlasHeight;
    const float x0 = glyph.x0 + trimUnits + offset.x, x1 = glyph.x1 - trimUnits + offset.x;
    const float y0 = glyph.y0 + trimUnits + offset.y, y1 = glyph.y1 - trimUnits + offset.y;
    const Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    const Vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    for (int corner = 0; corner < 4; ++corner) {
      const Vec2 screen = toScreen.Apply({rect.x + corners[corner].x, rect.y + corners[corner].y});
      UiVertex vertex;
      vertex.x = screen.x;
      vertex.y = screen.y;
      vertex.u = uvs[corner].x;
      vertex.v = uvs[corner].y;
      vertex.color = look.fill;
      vertex.outlineColor = look.outlineColor;
      // Faces of their own boldness (a Japanese bold face beside a thickened Latin one) stay as drawn.
      vertex.edge = glyph.thickened ? look.edge : look.edge + thickening;
      vertex.softness = look.softness;
      vertex.outline = look.outline;
      pieces_.Add(vertex);
    }
    pieces_.Quad(first);
  }
}

}  // namespace Engine
