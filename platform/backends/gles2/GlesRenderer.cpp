/*
 * Draws a scene and its interface with OpenGL ES 2. NewFrame advances glyphs and particles and
 * resets the counters; RenderFrame then draws the opaque interface parts, the scene and the
 * blended interface, and RenderOverlay can put lines of text on top. Sprites and particles go as
 * quads into one shared batch, which has to be flushed before GL state changes, since queued quads
 * are drawn under the state at flush time. StateFor reads two shared members: tint_ shades what is
 * drawn, and counting_ turns the same drawing code into a fragment count.
 */
#include "platform/backends/gles2/GlesRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/MaskedPieces.h"

namespace Engine {

namespace {

// Shared by all four programs built in Init. aMaskSt matters to the masked sprite shader alone;
// the other fragment shaders do not read it.
const char* const QuadVertexShader = R"(
attribute vec3 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
attribute vec2 aMaskSt;
uniform vec4 uProjection;
varying vec2 vUv;
varying vec4 vColor;
varying vec2 vMaskSt;
void main() {
  gl_Position = vec4(aPosition.xy * uProjection.xy + uProjection.zw, aPosition.z, 1.0);
  vUv = aUv;
  vColor = aColor;
  vMaskSt = aMaskSt;
}
)";

// uTint: the interface's full-screen shades folded in (rgb added, a the share of colour kept).
const char* const SpriteFragmentShader = R"(
precision mediump float;
uniform sampler2D uTexture;
uniform float uAlphaOnly;
uniform vec4 uTint;
varying vec2 vUv;
varying vec4 vColor;
void main() {
  vec4 texel = texture2D(uTexture, vUv);
  texel.rgb = mix(texel.rgb, vec3(1.0), uAlphaOnly);
  gl_FragColor = texel * vColor;
  gl_FragColor.rgb = gl_FragColor.rgb * uTint.a + uTint.rgb;
}
)";

// A sprite through one mask in one pass: vMaskSt runs 0 to 1 across the mask's shape, uMaskUv
// places that shape in the mask's texture. Mask texels at or under the cut-off are not part of it.
const char* const MaskedSpriteFragmentShader = R"(
precision mediump float;
uniform sampler2D uTexture;
uniform sampler2D uMask;
uniform float uAlphaOnly;
uniform vec4 uTint;
uniform vec4 uMaskUv;
uniform float uCutoff;
uniform float uInside;
varying vec2 vUv;
varying vec4 vColor;
varying vec2 vMaskSt;
void main() {
  vec4 texel = texture2D(uTexture, vUv);
  texel.rgb = mix(texel.rgb, vec3(1.0), uAlphaOnly);
  bool inShape = vMaskSt.x >= 0.0 && vMaskSt.x <= 1.0 && vMaskSt.y >= 0.0 && vMaskSt.y <= 1.0;
  float inside = inShape && texture2D(uMask, uMaskUv.xy + vMaskSt * uMaskUv.zw).a > uCutoff ? 1.0 : 0.0;
  gl_FragColor = texel * vColor * mix(1.0 - inside, inside, uInside);
  gl_FragColor.rgb = gl_FragColor.rgb * uTint.a + uTint.rgb;
}
)";

// Writes only the stencil: texels at or under the cut-off are not part of the mask.
const char* const MaskFragmentShader = R"(
precision mediump float;
uniform sampler2D uTexture;
uniform float uCutoff;
varying vec2 vUv;
void main() {
  if (texture2D(uTexture, vUv).a <= uCutoff) discard;
  gl_FragColor = vec4(1.0);
}
)";

// Stencil values 1..255 name the mask groups of a frame; 0 is "no mask".
constexpr int StencilValues = 255;
constexpr int DotSize = 32;

// White texels leave the vertex colour as it is, so a plain coloured rectangle, such as the
// overlay's band, can go through the sprite shader.
std::shared_ptr<Texture2D> MakeWhite() {
  auto texture = std::make_shared<Texture2D>(2, 2, TextureFormat::RGBA32, "White");
  std::fill(texture->data(), texture->data() + texture->ByteSize(), uint8_t{255});
  return texture;
}

// A soft round dot: a white disc whose alpha falls off towards its rim.
std::shared_ptr<Texture2D> MakeDot() {
  auto texture = std::make_shared<Texture2D>(DotSize, DotSize, TextureFormat::RGBA32, "ParticleDot");
  const float center = (DotSize - 1) * 0.5f;
  for (int y = 0; y < DotSize; ++y) {
    for (int x = 0; x < DotSize; ++x) {
      const float dx = (static_cast<float>(x) - center) / center;
      const float dy = (static_cast<float>(y) - center) / center;
      // Distance is measured in radii from the centre. Up to 0.6 the dot is solid, at 0.8 alpha is
      // (1 - 0.8) * 2.5 = 0.5, and at the rim it is 0. The corners lie beyond 1 and would go
      // negative without the clamp.
      const float alpha = Clamp01((1 - std::sqrt(dx * dx + dy * dy)) * 2.5f);
      uint8_t* pixel = texture->data() + (static_cast<size_t>(y) * DotSize + static_cast<size_t>(x)) * 4;
      pixel[0] = pixel[1] = pixel[2] = 255;
      pixel[3] = static_cast<uint8_t>(alpha * 255.0f);
    }
  }
  return texture;
}

// Maps world units to clip space as (point - centre) / half extent, with orthographicSize as half
// the visible height. Size 5 in a 1600 x 800 frame gives half extents 10 and 5; with the camera at
// x = 2, world x = 12 becomes 12 / 10 - 2 / 10 = 1, the right edge. A size of zero or less counts
// as 1.
Projection CameraProjection(const Camera& camera, int width, int height) {
  const Vec3 center = camera.transform().position();
  const float halfHeight = camera.orthographicSize > 0 ? camera.orthographicSize : 1;
  const float halfWidth = halfHeight * static_cast<float>(width) / static_cast<float>(std::max(1, height));
  return {1 / halfWidth, 1 / halfHeight, -center.x / halfWidth, -center.y / halfHeight};
}

// Pixels with the origin at the bottom left: in a frame 800 wide, x = 0 maps to -1, 400 to 0 and
// 800 to 1.
Projection ScreenProjection(int width, int height) {
  const float w = static_cast<float>(std::max(1, width));
  const float h = static_cast<float>(std::max(1, height));
  return {2 / w, 2 / h, -1, -1};
}

// The sprite's rectangle placed by the transform: local corners in world units around the pivot.
Quad SpriteQuad(const Sprite& sprite, const Transform& transform, bool flipX, bool flipY, Color32 color) {
  const Rect& rect = sprite.rect();
  const Vec2 size = sprite.WorldSize();
  // The pivot is a fraction of the size: 0.25 on a sprite 4 wide gives left = -1 and right = 3.
  float left = -sprite.pivot().x * size.x;
  float right = left + size.x;
  float bottom = -sprite.pivot().y * size.y;
  float top = bottom + size.y;
  // Mirroring happens about the pivot, as the object's origin stays put.
  if (flipX) {
    // From -1 and 3 this makes 1 and -3, so left may now exceed right. The texture coordinates
    // stay with their corners, which is what mirrors the picture. One flip also reverses the
    // winding, so face culling has to be off.
    left = -left;
    right = -right;
  }
  if (flipY) {
    bottom = -bottom;
    top = -top;
  }
  // Three transformed points give the origin and the two axes, and any corner is then a sum of
  // them. Rotation, scale and parents are covered with three calls instead of four, as long as the
  // transform is affine.
  const Vec3 origin = transform.TransformPoint({0, 0, 0});
  const Vec3 axisX = transform.TransformPoint({1, 0, 0}) - origin;
  const Vec3 axisY = transform.TransformPoint({0, 1, 0}) - origin;
  auto at = [&](float x, float y) { return (origin + axisX * x + axisY * y).XY(); };
  Quad quad;
  quad.corners = {at(left, bottom), at(right, bottom), at(right, top), at(left, top)};
  const Texture2D& texture = *sprite.texture();
  const float texWidth = static_cast<float>(std::max(1, texture.width()));
  const float texHeight = static_cast<float>(std::max(1, texture.height()));
  // Pixel rectangle to texture share: x = 32 and width = 64 in a texture 128 wide give u0 = 0.25
  // and u1 = 0.75.
  quad.u0 = rect.x / texWidth;
  quad.u1 = (rect.x + rect.width) / texWidth;
  quad.v0 = rect.y / texHeight;
  quad.v1 = (rect.y + rect.height) / texHeight;
  quad.color = color;
  return quad;
}

}  // namespace

// Needs a current GL context. It stops at the first program that does not build and leaves the
// later members unset, so the renderer must not be used after a false return.
bool GlesRenderer::Init(const RendererSettings& settings) {
  sortingLayers_ = SortingLayers(settings.sortingLayers);
  textures_ = std::make_unique<TextureCache>();
  batch_ = std::make_unique<QuadBatch>();
  spriteShader_ = std::make_unique<ShaderProgram>();
  maskShader_ = std::make_unique<ShaderProgram>();
  countShader_ = std::make_unique<ShaderProgram>();
  maskedShader_ = std::make_unique<ShaderProgram>();
  if (!maskedShader_->Build("masked sprite", QuadVertexShader, MaskedSpriteFragmentShader)) return false;
  if (!spriteShader_->Build("sprite", QuadVertexShader, SpriteFragmentShader)) return false;
  if (!maskShader_->Build("mask", QuadVertexShader, MaskFragmentShader)) return false;
  if (!countShader_->Build("fragment count", QuadVertexShader, CountFragmentShader)) return false;
  batch_->Init();
  white_ = MakeWhite();
  dot_ = MakeDot();
  if (!settings.overlayFont.empty()) font_.Load(settings.overlayFont, settings.overlayPixelHeight);
  interfaceFonts_.Load(settings.interfaceFonts);
  canvasMesh_ = std::make_unique<CanvasMesh>(interfaceFonts_);
  // Opaque interface parts hide what lies behind them through the depth buffer, when there is one.
  GLint depthBits = 0;
  // Asks the framebuffer bound at this moment. Without depth the mesh must not split off its
  // opaque parts: RenderFrame draws them before the scene, which would then paint over them.
  glGetIntegerv(GL_DEPTH_BITS, &depthBits);
  hasDepth_ = depthBits > 0;
  canvasMesh_->SetSplitsOpaqueParts(hasDepth_);
  canvasRenderer_ = std::make_unique<CanvasRenderer>();
  return canvasRenderer_->Init();
}

std::vector<FragmentShare> GlesRenderer::CountFragments(const Scene& scene, int width, int height) {
  std::vector<std::string> parts = sortingLayers_.names();
  // The order is a contract: sorting layers take the indices 0 to n - 1, and the three names after
  // them match MasksPart(), MasksPart() + 1 and MasksPart() + 2 used while drawing. Four layers
  // make 7 parts, hence 3 passes.
  parts.insert(parts.end(), {"masks", "interface, opaque parts", "interface"});
  FragmentCount count(std::move(parts));
  // While this is set, StateFor, BlendOver and Clear switch to counting. It points at a local, so
  // it has to be null again before the function returns.
  counting_ = &count;
  for (int pass = 0; pass < count.passes(); ++pass) {
    count.BeginPass(pass);
    // The whole frame is drawn again for each pass. Particles move in NewFrame, not here, so the
    // passes count the same picture.
    RenderFrame(scene, width, height);
    batch_->Flush();
    count.EndPass(width, height);
  }
  counting_ = nullptr;
  return count.Shares();
}

void GlesRenderer::Finish() { glFinish(); }

// Call it while the GL context is still current: destroying the CanvasRenderer deletes GL buffers.
// No drawing may follow without another Init, as the pointers are null from here on.
void GlesRenderer::Shutdown() {
  canvasRenderer_.reset();
  canvasMesh_.reset();
  batch_.reset();
  textures_.reset();
  spriteShader_.reset();
  maskShader_.reset();
  countShader_.reset();
  maskedShader_.reset();
}

// Hands the texts over in both fonts; the work itself is spread over later frames by the Step call
// in NewFrame, which runs once a rasterizer is set.
void GlesRenderer::PrepareTexts(const std::vector<std::string>& texts) {
  glyphPreparation_.Prepare(texts, {"body", "display"});
}

// Call once a frame, before any rendering. The language is set first because the shaping below
// works with the same fonts, and the counters restart here so that stats() covers one frame.
void GlesRenderer::NewFrame(Scene& scene) {
  interfaceFonts_.SetLanguage(scene.textLanguage());
  if (glyphRasterizer_) {
    // Half a millisecond of shaping a frame finds what the rasterizer is to render.
    glyphPreparation_.Step(interfaceFonts_, *glyphRasterizer_, std::chrono::microseconds(500));
    glyphRasterizer_->Collect(interfaceFonts_.glyphs());
  }
  particles_.Step(scene, scene.time().deltaTime);
  textures_->NewFrame();
  batch_->drawCalls = 0;
  batch_->quads = 0;
  interfaceDrawCalls_ = 0;
}

// Draw calls add up both paths: 12 from the batch and 5 from the interface report 17. The quads
// are those of the batch alone.
RenderStats GlesRenderer::stats() const {
  RenderStats stats;
  stats.drawCalls = batch_->drawCalls + interfaceDrawCalls_;
  stats.interfaceDrawCalls = interfaceDrawCalls_;
  stats.quads = batch_->quads;
  stats.uploads = textures_->uploads();
  stats.uploadedBytes = textures_->uploadedBytes();
  stats.particles = particles_.ParticleCount();
  return stats;
}

// Null outside a count, which callers take as "draw normally". Otherwise the result points into
// count_, which the next call overwrites, so it must be used or copied before then.
const float* GlesRenderer::CountOf(int part) {
  if (!counting_) return nullptr;
  counting_->CountOf(part, count_);
  return count_;
}

void GlesRenderer::BlendOver() {
  if (counting_) {
    FragmentCount::Additive();
    return;
  }
  glEnable(GL_BLEND);
  // Alpha has factors of its own to keep an opaque frame opaque: alpha 0.5 over 1 gives 0.5 + 1 *
  // 0.5 = 1, where the colour factors would give 0.5 * 0.5 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlesRenderer::UseTexture(const ShaderProgram& program, const std::shared_ptr<Texture2D>& texture,
                              const Projection& projection, int part, float alphaCutoff) {
  batch_->SetState(StateFor(program, texture, projection, part, alphaCutoff));
}

BatchState GlesRenderer::StateFor(const ShaderProgram& program, const std::shared_ptr<Texture2D>& texture,
                                  const Projection& projection, int part, float alphaCutoff) {
  BatchState state;
  state.program = &program;
  // In a count the requested program gives way to the counting one, and the part's colour travels
  // in the state. Callers therefore need no branch of their own.
  if (const float* count = CountOf(part)) {
    state.program = countShader_.get();
    std::copy(count, count + 4, state.count.begin());
  }
  state.texture = textures_->Bind(texture);
  // An Alpha8 texture has no colour to offer: the flag makes the shader take white for it, so the
  // vertex colour shows.
  state.alphaOnly = texture->format() == TextureFormat::Alpha8;
  state.alphaCutoff = alphaCutoff;
  state.projection = projection;
  state.tintKeep = tint_.keep;
  state.tintAdd = tint_.add;
  return state;
}

// The scene without its interface: the tint is reset first, so no shade from an interface darkens
// it. Depth testing ends off, as it does after RenderFrame, so that an overlay drawn next is not
// hidden.
void GlesRenderer::RenderScene(const Scene& scene, int width, int height) {
  tint_ = {};
  const Camera* camera = Clear(scene, width, height);
  if (camera) DrawScene(scene, *camera, width, height);
  glDisable(GL_DEPTH_TEST);
}

void GlesRenderer::RenderFrame(const Scene& scene, int width, int height) {
  // Built before anything is cleared, because the opaque parts and the scene tint are read from
  // this build and Clear already applies the tint to the background.
  const UiMesh& interface = canvasMesh_->Build(scene);
  const UiMesh& opaque = canvasMesh_->opaqueParts();
  tint_ = canvasMesh_->sceneTint();
  const Camera* camera = Clear(scene, width, height);
  if (!opaque.indices.empty()) {
    // The opaque parts first, without blending: what they hide fails the depth test from then on.
    batch_->Flush();
    interfaceDrawCalls_ += canvasRenderer_->Draw(opaque, *textures_, width, height, false, CountOf(MasksPart() + 1));
  }
  // Under a fully opaque shade nothing of the scene would show, so it is skipped; the cleared
  // background already carries the shade's colour.
  if (camera && !tint_.IsOpaque()) DrawScene(scene, *camera, width, height);
  batch_->Flush();
  // The blended interface is tested against depth but does not write it, so its translucent parts
  // cannot hide one another. Set here as well as in DrawScene, which may have been skipped.
  glDepthMask(GL_FALSE);
  interfaceDrawCalls_ += canvasRenderer_->Draw(interface, *textures_, width, height, true, CountOf(MasksPart() + 2));
  glDisable(GL_DEPTH_TEST);
  // RenderOverlay builds its states through StateFor too, and its text must not take on the
  // scene's shade.
  tint_ = {};
}

// Returns the main camera, or null when there is none; the frame is cleared either way, to black
// without a camera. The warning comes on the first such frame and is not repeated on the next
// ones.
const Camera* GlesRenderer::Clear(const Scene& scene, int width, int height) {
  glViewport(0, 0, width, height);
  const Camera* camera = Camera::Main(scene);
  if (!camera && !warnedNoCamera_) Log::Warning("No main camera in the scene: nothing is drawn");
  warnedNoCamera_ = warnedNoCamera_ || !camera;
  // glClear runs no shader, so the tint that sprites get from uTint is applied to the background
  // here.
  const Color background = tint_.Apply(camera ? camera->backgroundColor : Color{0, 0, 0, 1});
  // Counts start from nothing.
  if (counting_) {
    glClearColor(0, 0, 0, 0);
  } else {
    glClearColor(background.r, background.g, background.b, 1);
  }
  glClearStencil(0);
  glStencilMask(0xFF);
  glClearDepthf(1);
  // glClear obeys the write masks, and the previous frame ended with depth writes off: without
  // this line the old depth would survive the clear.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (hasDepth_ ? GL_DEPTH_BUFFER_BIT : 0u));
  // Nearer things (less depth) hide farther ones from here on; each pass says whether it writes.
  if (hasDepth_) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  return camera;
}

// True when the sprite can be drawn without blending: no mask, full colour alpha and a texture the
// cache reports as opaque. Particles never qualify. The texture is bound before the cache is asked
// about it, in the same order as for the mask tiles in DrawMasked.
bool GlesRenderer::IsOpaque(const DrawItem& item) {
  if (!item.sprite || item.sprite->maskInteraction != SpriteMaskInteraction::None) return false;
  const SpriteRenderer& renderer = *item.sprite;
  if (renderer.color.a < 1 || !renderer.sprite->texture()) return false;
  textures_->Bind(renderer.sprite->texture());
  return textures_->Opaque(*renderer.sprite->texture());
}

void GlesRenderer::DrawScene(const Scene& scene, const Camera& camera, int width, int height) {
  // Mirrored sprites have reversed winding and would vanish with culling on.
  glDisable(GL_CULL_FACE);
  const Projection projection = CameraProjection(camera, width, height);
  const DrawList list = DrawList::Collect(scene, camera, sortingLayers_);
  const size_t count = list.items.size();
  // The scene lies between the interface (0) and the far end (1), later items nearer.
  auto depthOf = [count](size_t index) {
    // Three items get 0.75, 0.5 and 0.25. Dividing by count + 1 keeps the depths strictly between
    // 0 and 1, so even the first item passes GL_LESS against the cleared depth of 1.
    return 1.0f - static_cast<float>(index + 1) / static_cast<float>(count + 1);
  };
  std::vector<bool> drawn(count, false);
  if (hasDepth_) {
    // Opaque sprites first, front to back and without blending: what they cover is filled once.
    if (counting_) {
      FragmentCount::Additive();
    } else {
      glDisable(GL_BLEND);
    }
    glDepthMask(GL_TRUE);
    // The test comes before the decrement, so the loop runs from count - 1 down to 0 and an empty
    // list does not wrap the unsigned index.
    for (size_t index = count; index-- > 0;) {
      if (!IsOpaque(list.items[index])) continue;
      DrawSprite(*list.items[index].sprite, projection, list.items[index].layer, depthOf(index));
      drawn[index] = true;
    }
    batch_->Flush();
    // From here items are tested against the opaque sprites but write no depth. The particles of
    // one system share a depth, and with GL_LESS the first one drawn would otherwise hide those it
    // overlaps.
    glDepthMask(GL_FALSE);
  }
  // The rest back to front over them, blended.
  BlendOver();
  int stenciledGroup = -1;    // the group whose value the stencil holds in full right now
  int stencilTest = 0;        // what the batch currently tests: 0 nothing, else the value
  GLenum stencilFunc = GL_ALWAYS;
  for (size_t index = 0; index < count; ++index) {
    if (drawn[index]) continue;
    const DrawItem& item = list.items[index];
    GLenum wantedFunc = GL_ALWAYS;
    int wantedValue = 0;
    const std::vector<const SpriteMask*>* masks =
        item.maskGroup >= 0 ? &list.maskGroups[static_cast<size_t>(item.maskGroup)] : nullptr;
    if (item.sprite && item.sprite->maskInteraction != SpriteMaskInteraction::None) {
      const bool inside = item.sprite->maskInteraction == SpriteMaskInteraction::VisibleInsideMask;
      if (!masks) {
        // Inside no mask is nowhere; outside no mask is everywhere.
        if (inside) continue;
      } else if (masks->size() == 1) {
        // One mask: sampled with the sprite in the same pass, no stencil.
        if (stencilFunc != GL_ALWAYS) {
          // The quads queued so far were meant for the old stencil test, so they go out before it
          // is switched off.
          batch_->Flush();
          glDisable(GL_STENCIL_TEST);
          stencilFunc = GL_ALWAYS;
          stencilTest = 0;
        }
        DrawMasked(*item.sprite, *masks->front(), inside, projection, item.layer, depthOf(index));
        continue;
      } else {
        // Group 0 gets value 1, group 254 gets 255 and group 255 gets 1 again. The value is never
        // 0, which stands for pixels no mask has touched.
        wantedValue = item.maskGroup % StencilValues + 1;
        wantedFunc = inside ? GL_EQUAL : GL_NOTEQUAL;
        // Neighbouring items of one group share the stencil already written. Another group writes
        // its own value over it, with no clear needed: leftovers of earlier groups hold different
        // values and count as outside.
        if (stenciledGroup != item.maskGroup) {
          batch_->Flush();
          // Values come round again after 255 groups: start from a clean stencil then.
          if (item.maskGroup > 0 && item.maskGroup % StencilValues == 0) glClear(GL_STENCIL_BUFFER_BIT);
          WriteMaskGroup(*masks, wantedValue, projection);
          stenciledGroup = item.maskGroup;
          stencilFunc = GL_NONE;  // the mask pass changed the stencil state
        }
      }
    }
    // State changes, and the flush they cost, happen when the wanted test differs from the current
    // one. GL_NONE equals none of the wanted functions, so this branch is always taken after a
    // mask pass.
    if (wantedFunc != stencilFunc || wantedValue != stencilTest) {
      batch_->Flush();
      if (wantedFunc == GL_ALWAYS) {
        glDisable(GL_STENCIL_TEST);
      } else {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(wantedFunc, wantedValue, 0xFF);
        // Sprites test the stencil without changing it, so the next item of the group finds the
        // mask intact.
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
      }
      stencilFunc = wantedFunc;
      stencilTest = wantedValue;
    }
    if (item.sprite) {
      DrawSprite(*item.sprite, projection, item.layer, depthOf(index));
    } else {
      DrawParticles(*item.particles, projection, item.layer, depthOf(index));
    }
  }
  // The last quads may still depend on the stencil test, so they are drawn before it goes off.
  batch_->Flush();
  glDisable(GL_STENCIL_TEST);
}

// Writes the union of the masks: each shape replaces the stencil with the same value, so overlaps
// make no difference. The caller flushes the batch beforehand, or its queued sprites would be
// drawn under this state.
void GlesRenderer::WriteMaskGroup(const std::vector<const SpriteMask*>& masks, int stencilValue,
                                  const Projection& projection) {
  // The whole shape goes into the stencil, whatever lies in front of it.
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, stencilValue, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  for (const SpriteMask* mask : masks) {
    BatchState state;
    state.program = maskShader_.get();
    state.texture = textures_->Bind(mask->sprite->texture());
    state.alphaCutoff = mask->alphaCutoff;
    state.projection = projection;
    batch_->SetState(state);
    batch_->Add(SpriteQuad(*mask->sprite, mask->transform(), false, false, Color32{}));
  }
  // Must come before the colour mask is restored: the mask shader outputs white, which would
  // otherwise land in the picture.
  batch_->Flush();
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  if (counting_) {
    // The GPU shaded the masks' whole shapes, the discarded texels too: counted without the stencil.
    glDisable(GL_STENCIL_TEST);
    for (const SpriteMask* mask : masks) {
      UseTexture(*countShader_, mask->sprite->texture(), projection, MasksPart());
      batch_->Add(SpriteQuad(*mask->sprite, mask->transform(), false, false, Color32{}));
    }
    batch_->Flush();
  }
  if (hasDepth_) glEnable(GL_DEPTH_TEST);
}

// Draws a sprite through a single mask without the stencil. PiecesInsideMask cuts the sprite's
// quad into pieces; those marked whollyInside use the plain sprite shader and the others sample
// the mask as well.
void GlesRenderer::DrawMasked(const SpriteRenderer& renderer, const SpriteMask& mask, bool inside,
                              const Projection& projection, int part, float depth) {
  const Sprite& sprite = *renderer.sprite;
  if (!sprite.texture() || !mask.sprite || !mask.sprite->texture()) return;
  const std::shared_ptr<Texture2D>& maskTexture = mask.sprite->texture();
  BatchState state = StateFor(*maskedShader_, sprite.texture(), projection, part, mask.alphaCutoff);
  // Bound first, so that its tiles are those of this frame's pixels.
  state.maskTexture = textures_->Bind(maskTexture);
  MaskShape shape;
  shape.quad = SpriteQuad(*mask.sprite, mask.transform(), false, false, Color32{});
  shape.textureWidth = std::max(1, maskTexture->width());
  shape.textureHeight = std::max(1, maskTexture->height());
  // Outside a mask, its empty tiles are no help.
  shape.tiles = inside ? textures_->Tiles(*maskTexture) : nullptr;
  shape.alphaCutoff = mask.alphaCutoff;
  // Offset and size of the mask's picture in its texture: u0 = 0.25 and u1 = 0.75 give 0.25 and
  // 0.5, so the middle of the shape, 0.5, samples at 0.25 + 0.5 * 0.5 = 0.5.
  state.maskUv = {shape.quad.u0, shape.quad.v0, shape.quad.u1 - shape.quad.u0, shape.quad.v1 - shape.quad.v0};
  state.maskInside = inside ? 1.0f : 0.0f;
  batch_->SetState(state);
  const Quad quad = SpriteQuad(sprite, renderer.transform(), renderer.flipX, renderer.flipY, ToColor32(renderer.color));
  const std::vector<MaskedPiece> pieces = PiecesInsideMask(quad, shape);
  // A mask without area hides nothing from what shows outside it.
  if (pieces.empty() && !inside) batch_->Add(quad, depth, {Vec2{-1, -1}, Vec2{-1, -1}, Vec2{-1, -1}, Vec2{-1, -1}});
  // Two loops instead of one, so that the batch changes state once between the two kinds of piece
  // rather than from piece to piece.
  for (const MaskedPiece& piece : pieces) {
    if (!piece.whollyInside) batch_->Add(piece.quad, depth, piece.maskSt);
  }
  // Where the mask shows all, the sprite needs no sample of it.
  UseTexture(*spriteShader_, sprite.texture(), projection, part);
  for (const MaskedPiece& piece : pieces) {
    if (piece.whollyInside) batch_->Add(piece.quad, depth);
  }
}

void GlesRenderer::DrawSprite(const SpriteRenderer& renderer, const Projection& projection, int part, float depth) {
  const Sprite& sprite = *renderer.sprite;
  if (!sprite.texture()) return;
  // The state goes in before the quad, as a quad is drawn with the state set when it is added.
  UseTexture(*spriteShader_, sprite.texture(), projection, part);
  batch_->Add(SpriteQuad(sprite, renderer.transform(), renderer.flipX, renderer.flipY, ToColor32(renderer.color)), depth);
}

void GlesRenderer::DrawParticles(const ParticleSystem& system, const Projection& projection, int part, float depth) {
  const std::vector<Particle>& live = particles_.ParticlesOf(system);
  if (live.empty()) return;
  // Without a usable sprite, the particles are drawn as the soft dot, with its full texture and an
  // aspect of 1.
  const Sprite* sprite = system.sprite && system.sprite->texture() ? system.sprite.get() : nullptr;
  UseTexture(*spriteShader_, sprite ? sprite->texture() : dot_, projection, part);
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  float aspect = 1;  // width over height of the particle's picture
  if (sprite) {
    const Texture2D& texture = *sprite->texture();
    const Rect& rect = sprite->rect();
    u0 = rect.x / static_cast<float>(std::max(1, texture.width()));
    u1 = (rect.x + rect.width) / static_cast<float>(std::max(1, texture.width()));
    v0 = rect.y / static_cast<float>(std::max(1, texture.height()));
    v1 = (rect.y + rect.height) / static_cast<float>(std::max(1, texture.height()));
    // A particle's size is its height: a 64 x 32 picture has aspect 2, so size 1 gives a quad 1
    // high and 2 wide. A rectangle without height falls back to a square.
    aspect = rect.height > 0 ? rect.width / rect.height : 1;
  }
  for (const Particle& particle : live) {
    const float halfHeight = particle.size * 0.5f;
    const float halfWidth = halfHeight * aspect;
    const Vec2 c = particle.position.XY();
    Quad quad;
    quad.corners = {Vec2{c.x - halfWidth, c.y - halfHeight}, Vec2{c.x + halfWidth, c.y - halfHeight},
                    Vec2{c.x + halfWidth, c.y + halfHeight}, Vec2{c.x - halfWidth, c.y + halfHeight}};
    quad.u0 = u0;
    quad.v0 = v0;
    quad.u1 = u1;
    quad.v1 = v1;
    quad.color = ToColor32(particle.ColorOf(system.startColor));
    batch_->Add(quad, depth);
  }
}

// Call it after the frame, when depth testing is off. The quads blend in the order they are added:
// band, shadow, then text. The part index 0 has no effect here outside a count.
void GlesRenderer::RenderOverlay(const std::vector<std::string>& lines, int width, int height) {
  const OverlayText overlay = OverlayText::LayOut(font_, lines, height);
  if (overlay.empty()) return;
  const Projection projection = ScreenProjection(width, height);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_STENCIL_TEST);
  UseTexture(*spriteShader_, white_, projection, 0);
  batch_->Add(overlay.band);
  UseTexture(*spriteShader_, font_.atlas(), projection, 0);
  for (const Quad& quad : overlay.shadow) batch_->Add(quad);
  for (const Quad& quad : overlay.text) batch_->Add(quad);
  // Nothing later in this function's path would send the queued quads, so they are drawn here.
  batch_->Flush();
}

}  // namespace Engine
