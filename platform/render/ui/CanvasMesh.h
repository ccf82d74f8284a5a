#pragma once
// Turns every enabled canvas of a scene into one mesh, back to front: images from the interface
// atlas, texts laid out (only again when their text, style or box changed) as distance-field
// glyphs with their outline. A text that does not fit its box is named in the log once (per
// element while it stays shown) and cut. Elements are then regrouped so that those drawn the same way share a run, while anything that
// overlaps keeps its order: each element goes one layer above the highest overlapping element
// before it that draws differently, and layers draw in turn.
// Two things spare the GPU pixels it would fill for nothing: a flat shade over the whole screen is
// not drawn but folded into the colours of everything behind it (the scene's tint included), and,
// when asked, the opaque parts of pictures come apart, to be drawn first into the depth buffer so
// that nothing behind them is filled; every element gets a depth by its place in the drawing order.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/ui/Affine2.h"
#include "platform/core/ui/TextGraphic.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/TextLayout.h"
#include "platform/render/ui/ShadeTint.h"
#include "platform/render/ui/SpriteAtlas.h"
#include "platform/render/ui/UiMesh.h"

namespace Engine {

class Image;
class RectTransform;

// How a label is set: its size, auto-size range, wrapping and alignment.
TextStyle StyleOf(const TextGraphic& text);

class CanvasMesh {
 public:
  explicit CanvasMesh(FontLibrary& fonts) : fonts_(fonts) {}

  const UiMesh& Build(const Scene& scene);
  const UiMesh& mesh() const { return mesh_; }
  // The opaque parts of the last build, front to back (empty unless split).
  const UiMesh& opaqueParts() const { return opaque_; }
  // What the shades of the last build do to the scene behind the interface.
  const ShadeTint& sceneTint() const { return sceneTint_; }
  void SetSplitsOpaqueParts(bool splits) { splitsOpaqueParts_ = splits; }
  // How many texts were laid out anew in the last build.
  int textsLaidOut() const { return textsLaidOut_; }

 private:
  struct TextKey {
    std::string text, font;
    float fontSize = 0, minSize = 0, maxSize = 0;
    bool bold = false, wrap = false, autoSize = false;
    TextAlignment alignment = TextAlignment::Center;
    Vec2 box;
    std::string language;  // its fonts and line-breaking rules
    friend bool operator==(const TextKey&, const TextKey&) = default;
  };
  struct CachedText {
    TextKey key;
    LaidOutText laid;
    bool synthesizeBold = false;
    int64_t build = 0;
    bool warned = false;  // a counting text that overflows is named once, not every frame
  };

  // A full-screen flat colour and where the vertices in front of it start.
  struct Shade {
    Color color;
    size_t firstPiecesVertex = 0, firstOpaqueVertex = 0;
  };

  void BuildOnce(const Scene& scene);
  void FoldShades(const std::vector<Shade>& shades);
  void Compose();
  void AddImage(const Image& image, const RectTransform& element);
  static bool IsShade(const Image& image, const RectTransform& element, const Rect& screen);
  void AddText(const TextGraphic& text, const RectTransform& element);
  struct GlyphLook {
    Color32 fill, outlineColor;
    float edge = 0, softness = 0, outline = 0;
  };
  void AddGlyphs(const CachedText& cached, const Rect& rect, const Affine2& toScreen, Vec2 offset,
                 const GlyphLook& look);
  CachedText& LaidOut(const TextGraphic& text, const Rect& rect);

  FontLibrary& fonts_;
  SpriteAtlas sprites_;
  UiMesh pieces_;       // one run per element, in hierarchy order
  UiMesh opaquePieces_;  // their opaque parts, in the same order
  UiMesh mesh_;
  UiMesh opaque_;
  ShadeTint sceneTint_;
  // Vertices behind an opaque shade are not drawn.
  size_t firstShownPiecesVertex_ = 0, firstShownOpaqueVertex_ = 0;
  bool splitsOpaqueParts_ = false;
  std::unordered_map<int, CachedText> texts_;  // by the text component's instance id
  int64_t build_ = 0;
  int textsLaidOut_ = 0;
};

}  // namespace Engine
