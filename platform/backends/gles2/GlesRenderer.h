#pragma once
// Draws a scene with OpenGL ES 2 into the current framebuffer: the main camera's view of the
// sprite renderers and particle systems, the interface's canvases over it, then an optional text
// overlay in screen pixels. Fill is what costs, on a phone's GPU as on the software rasteriser, so
// each pixel is filled as few times as the picture allows: the interface's opaque parts go first
// into the depth buffer, then the scene's opaque sprites front to back without blending, so that
// nothing behind either is filled; the rest of the scene follows back to front, blended and depth
// tested. A sprite under one mask samples the mask in its own pass, and the mask's empty tiles are
// not drawn (a sprite under several masks goes through the stencil, each group of masks writing
// its own value). The interface's full-screen shades tint the scene instead of being drawn over it.
// Init, NewFrame, RenderFrame (or RenderScene alone) / RenderOverlay, Shutdown; a GL context must be current.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/OverlayFont.h"
#include "platform/render/OverlayText.h"
#include "platform/render/ParticleSimulation.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/GlyphPreparation.h"
#include "platform/render/text/GlyphRasterizer.h"
#include "platform/render/text/InterfaceFonts.h"
#include "platform/render/ui/CanvasMesh.h"
#include "platform/backends/gles2/CanvasRenderer.h"
#include "platform/backends/gles2/FragmentCount.h"
#include "platform/backends/gles2/QuadBatch.h"
#include "platform/backends/gles2/ShaderProgram.h"
#include "platform/backends/gles2/TextureCache.h"
#include "platform/core/Scene.h"
#include "platform/render/ui/ShadeTint.h"

namespace Engine {

struct RendererSettings {
  std::vector<std::string> sortingLayers{"Default"};  // back to front
  // The overlay's font: the body font's bold face.
  std::vector<FontFile> overlayFont = DefaultInterfaceFonts().families.front().bold;
  float overlayPixelHeight = 28;
  // The interface's fonts; the first family is the default.
  FontSettings interfaceFonts = DefaultInterfaceFonts();
};

struct RenderStats {
  int drawCalls = 0;           // the interface's included
  int interfaceDrawCalls = 0;
  int quads = 0;
  int uploads = 0;
  uint64_t uploadedBytes = 0;  // texture bytes sent to the GPU this frame
  size_t particles = 0;
};

class GlesRenderer {
 public:
  // Builds the shaders and buffers; logs and returns false when the GPU refuses them.
  bool Init(const RendererSettings& settings);
  // Starts a frame: the particles move by the frame's game time, the counters restart.
  void NewFrame(Scene& scene);
  // The main camera's view over the whole width x height framebuffer.
  void RenderScene(const Scene& scene, int width, int height);
  // The main camera's view with every enabled canvas of the scene over it.
  void RenderFrame(const Scene& scene, int width, int height);
  // Lines of text at the top-left corner, over a dark band.
  void RenderOverlay(const std::vector<std::string>& lines, int width, int height);
  // How many fragments each part of the frame makes per pixel (the sorting layers, the mask passes,
  // the interface's opaque parts and the rest of the interface), from drawing it again a few times
  // with counts for colours: what the frame showed is gone, so call it after presenting.
  std::vector<FragmentShare> CountFragments(const Scene& scene, int width, int height);
  // Waits until the GPU has drawn everything asked so far. Without a window nothing else waits for
  // it, and a driver may queue frames (and their memory) without end.
  void Finish();
  void Shutdown();

  RenderStats stats() const;
  // The interface's fonts: their language, their glyphs.
  FontLibrary& interfaceFonts() { return interfaceFonts_; }
  // Renders glyphs ahead, away from the frame (none: each glyph is rendered when first drawn).
  void SetGlyphRasterizer(std::shared_ptr<GlyphRasterizer> rasterizer) { glyphRasterizer_ = std::move(rasterizer); }
  // The texts whose glyphs to render ahead, in the families labels use; replaces those still waiting.
  void PrepareTexts(const std::vector<std::string>& texts);
  TextureCache& textures() { return *textures_; }

 private:
  // Clears colour, stencil and depth (the colour to the camera's background), turns the depth test
  // on when there is a depth buffer; gives the camera.
  const Camera* Clear(const Scene& scene, int width, int height);
  // A plain sprite whose every texel and colour is opaque: drawn first, front to back.
  bool IsOpaque(const DrawItem& item);
  void DrawScene(const Scene& scene, const Camera& camera, int width, int height);
  void DrawSprite(const SpriteRenderer& renderer, const Projection& projection, int part, float depth);
  void DrawParticles(const ParticleSystem& system, const Projection& projection, int part, float depth);
  // A sprite through one mask, sampled in the same pass: no stencil, and none of the mask's empty
  // tiles drawn.
  void DrawMasked(const SpriteRenderer& renderer, const SpriteMask& mask, bool inside, const Projection& projection,
                  int part, float depth);
  void WriteMaskGroup(const std::vector<const SpriteMask*>& masks, int stencilValue, const Projection& projection);
  // part: what the draw counts as when fragments are counted.
  void UseTexture(const ShaderProgram& program, const std::shared_ptr<Texture2D>& texture, const Projection& projection,
                  int part, float alphaCutoff = 0);
  BatchState StateFor(const ShaderProgram& program, const std::shared_ptr<Texture2D>& texture,
                      const Projection& projection, int part, float alphaCutoff = 0);
  // Blending as drawn things do (or adding counts, when counting).
  void BlendOver();
  int MasksPart() const { return static_cast<int>(sortingLayers_.names().size()); }
  // The count a fragment of the part adds, or null when not counting.
  const float* CountOf(int part);

  SortingLayers sortingLayers_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<QuadBatch> batch_;
  std::unique_ptr<ShaderProgram> spriteShader_;
  std::unique_ptr<ShaderProgram> maskShader_;
  std::unique_ptr<ShaderProgram> countShader_;
  std::unique_ptr<ShaderProgram> maskedShader_;
  bool hasDepth_ = false;
  FragmentCount* counting_ = nullptr;
  float count_[4] = {};
  OverlayFont font_;
  FontLibrary interfaceFonts_;
  std::shared_ptr<GlyphRasterizer> glyphRasterizer_;
  GlyphPreparation glyphPreparation_;
  std::unique_ptr<CanvasMesh> canvasMesh_;
  std::unique_ptr<CanvasRenderer> canvasRenderer_;
  int interfaceDrawCalls_ = 0;
  std::shared_ptr<Texture2D> white_;  // for untextured quads: the overlay band
  std::shared_ptr<Texture2D> dot_;    // the particles' look when they have no sprite
  ParticleSimulation particles_;
  ShadeTint tint_;  // what the interface's shades do to the scene being drawn
  bool warnedNoCamera_ = false;
};

}  // namespace Engine
