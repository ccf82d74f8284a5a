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

TextStyle StyleOf(const TextGraphic& text) {
  TextStyle style;
  style.size = text.fontSize;
  style.wrap = text.wrap;
  style.autoSize = text.autoSize;
  style.minSize = text.minSize;
  style.maxSize = text.maxSize;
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
  std::erase_if(texts_, [this](const auto& entry) { return entry.second.build != build_; });
  return mesh_;
}

void CanvasMesh::BuildOnce(const Scene& scene) {
  mesh_.Clear();
  ++build_;
  textsLaidOut_ = 0;
  for (Canvas* canvas : Canvas::Enabled(scene)) {
    for (RectTransform* element : canvas->Elements()) {
      const Graphic* graphic = element->gameObject().GetComponent<Graphic>();
      if (!graphic || !graphic->enabled()) continue;
      if (const auto* image = dynamic_cast<const Image*>(graphic)) {
        AddImage(*image, *element);
      } else if (const auto* text = dynamic_cast<const TextGraphic*>(graphic)) {
        AddText(*text, *element);
      }
    }
  }
}

void CanvasMesh::AddImage(const Image& image, const RectTransform& element) {
  const Color color = image.EffectiveColor();
  if (color.a <= 0) return;
  const bool pictured = image.sprite && image.sprite->texture();
  const TextureRegion region = pictured ? sprites_.Find(*image.sprite) : sprites_.White();
  AddImageMesh(mesh_, image, element.rect(), element.localToScreen(), ToColor32(color), region);
}

CanvasMesh::CachedText& CanvasMesh::LaidOut(const TextGraphic& text, const Rect& rect) {
  CachedText& cached = texts_[text.GetInstanceID()];
  cached.build = build_;
  TextKey key{text.text,        text.font,       text.fontSize,  text.minSize,           text.maxSize,
              text.bold,        text.wrap,       text.autoSize,  text.alignment,         {rect.width, rect.height}};
  if (cached.face.font && cached.key == key) return cached;
  const bool sameText = cached.key.text == key.text;
  cached.key = std::move(key);
  cached.face = fonts_.Find(text.font, text.bold);
  cached.laid = cached.face.font ? LayOutText(*cached.face.font, DecodeUtf8(text.text), StyleOf(text),
                                              {rect.width, rect.height})
                                 : LaidOutText{};
  ++textsLaidOut_;
  if (!cached.laid.fits && cached.face.font && !sameText) {
    Log::Warning("Text '{0}' does not fit its {1} x {2} box even at size {3}; the rest is cut off", text.text,
                 rect.width, rect.height, cached.laid.size);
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
  const float pixels = std::max(1e-3f, cached.laid.size / SdfFont::BaseSize * screenScale);
  const float distancePerPixel = SdfFont::DistanceStep / 255.0f;
  const float softness = std::clamp(0.7f * distancePerPixel / pixels, 0.004f, 0.25f);
  const float edge = SdfFont::EdgeValue / 255.0f - (cached.face.synthesizeBold ? SyntheticBold : 0.0f);
  float outline = 0;
  Color32 outlineColor = ToColor32(color);
  if (const auto* rich = dynamic_cast<const RichText*>(&text); rich && rich->outlineWidth > 0) {
    outline = std::clamp(rich->outlineWidth * SdfFont::BaseSize * distancePerPixel, 0.0f, edge - softness - 0.02f);
    Color shown = Multiply(rich->outlineColor, text.tint);
    shown.a *= CanvasGroup::AlphaAt(text.gameObject());
    outlineColor = ToColor32(shown);
  }
  const Color32 fill = ToColor32(color);
  const std::shared_ptr<Texture2D>& atlas = fonts_.atlas().texture();
  const auto atlasWidth = static_cast<float>(atlas->width());
  const auto atlasHeight = static_cast<float>(atlas->height());
  for (const PlacedGlyph& glyph : cached.laid.glyphs) {
    const uint16_t first = mesh_.Begin(nullptr, atlas, 4);
    const float u0 = static_cast<float>(glyph.atlasX) / atlasWidth;
    const float v0 = static_cast<float>(glyph.atlasY) / atlasHeight;
    const float u1 = static_cast<float>(glyph.atlasX + glyph.atlasWidth) / atlasWidth;
    const float v1 = static_cast<float>(glyph.atlasY + glyph.atlasHeight) / atlasHeight;
    const Vec2 corners[4] = {{glyph.x0, glyph.y0}, {glyph.x1, glyph.y0}, {glyph.x1, glyph.y1}, {glyph.x0, glyph.y1}};
    const Vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    for (int corner = 0; corner < 4; ++corner) {
      const Vec2 screen = toScreen.Apply({rect.x + corners[corner].x, rect.y + corners[corner].y});
      UiVertex vertex;
      vertex.x = screen.x;
      vertex.y = screen.y;
      vertex.u = uvs[corner].x;
      vertex.v = uvs[corner].y;
      vertex.color = fill;
      vertex.outlineColor = outlineColor;
      vertex.edge = edge;
      vertex.softness = softness;
      vertex.outline = outline;
      vertex.glyph = 1;
      mesh_.Add(vertex);
    }
    mesh_.Quad(first);
  }
}

}  // namespace Engine
