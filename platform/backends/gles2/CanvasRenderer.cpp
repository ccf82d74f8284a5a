/*
 * Uploads a UiMesh as one vertex and one index buffer, then issues an indexed draw for each run
 * that has indices and a texture. Init builds the three programs and must succeed before Draw is
 * called. Draw sets the blend state and the uniforms first, then walks the runs in mesh order,
 * picking the picture, glyph or counting program and pointing the attributes at the run's
 * vertices. It ends with blending on and the two extra attributes off, ready for the batch that
 * draws next.
 */
#include "platform/backends/gles2/CanvasRenderer.h"

#include <algorithm>
#include <cstddef>

#include "platform/backends/gles2/FragmentCount.h"

namespace Engine {

namespace {

// Pixels become clip coordinates by a scale and an offset: in a frame 200 wide, x = 50 gives 50 *
// 2 / 200 - 1 = -0.5. Depth passes through unchanged, so a vertex's z must already lie in clip
// range.
const char* const VertexShader = R"(
attribute vec3 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
attribute vec4 aOutlineColor;
attribute vec3 aGlyph;
uniform vec4 uProjection;
varying vec2 vUv;
varying vec4 vColor;
varying vec4 vOutlineColor;
varying vec3 vGlyph;
void main() {
  gl_Position = vec4(aPosition.xy * uProjection.xy + uProjection.zw, aPosition.z, 1.0);
  vUv = aUv;
  vColor = aColor;
  vOutlineColor = aOutlineColor;
  vGlyph = aGlyph;
}
)";

// A picture's outline colour is a colour added to it: the shades in front folded in.
const char* const PictureShader = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vUv;
varying vec4 vColor;
varying vec4 vOutlineColor;
void main() {
  gl_FragColor = texture2D(uTexture, vUv) * vColor + vec4(vOutlineColor.rgb, 0.0);
}
)";

// vGlyph: edge value, ramp width, outline width. Inside the outline the fill colour takes over from
// the outline colour.
const char* const GlyphShader = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vUv;
varying vec4 vColor;
varying vec4 vOutlineColor;
varying vec3 vGlyph;
void main() {
  float distance = texture2D(uTexture, vUv).a;
  float fill = smoothstep(vGlyph.x - vGlyph.y, vGlyph.x + vGlyph.y, distance);
  float rim = smoothstep(vGlyph.x - vGlyph.z - vGlyph.y, vGlyph.x - vGlyph.z + vGlyph.y, distance);
  gl_FragColor = vec4(mix(vOutlineColor.rgb, vColor.rgb, fill), mix(vOutlineColor.a * rim, vColor.a, fill));
}
)";

}  // namespace

CanvasRenderer::~CanvasRenderer() {
  // The names stay 0 when Init did not get as far as making the buffers. The GL context must still
  // be current here.
  if (vertexBuffer_ != 0) glDeleteBuffers(1, &vertexBuffer_);
  if (indexBuffer_ != 0) glDeleteBuffers(1, &indexBuffer_);
}

bool CanvasRenderer::Init() {
  if (!pictures_.Build("interface pictures", VertexShader, PictureShader)) return false;
  if (!glyphs_.Build("interface glyphs", VertexShader, GlyphShader)) return false;
  if (!counting_.Build("interface fragment count", VertexShader, CountFragmentShader)) return false;
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  return true;
}

int CanvasRenderer::Draw(const UiMesh& mesh, TextureCache& textures, int width, int height, bool blended,
                         const float* count) {
  // An empty mesh returns before any GL state is touched, blending included.
  if (mesh.indices.empty()) return 0;
  glViewport(0, 0, width, height);
  if (count) {
    FragmentCount::Additive();
  } else if (blended) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glDisable(GL_BLEND);
  }
  glDisable(GL_STENCIL_TEST);
  const float w = static_cast<float>(std::max(1, width));
  const float h = static_cast<float>(std::max(1, height));
  // Uniforms belong to a program, so all three get the projection, whichever ones the runs need.
  // counting_ comes last and stays current, which the uCount line and the start value of used both
  // rely on.
  for (const ShaderProgram* program : {&pictures_, &glyphs_, &counting_}) {
    glUseProgram(program->id());
    glUniform4f(program->Uniform("uProjection"), 2 / w, 2 / h, -1, -1);
    glUniform1i(program->Uniform("uTexture"), 0);
  }
  if (count) glUniform4fv(counting_.Uniform("uCount"), 1, count);
  const ShaderProgram* used = &counting_;  // the last one set up above

  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(UiVertex)),
               mesh.vertices.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint16_t)),
               mesh.indices.data(), GL_STREAM_DRAW);
  const GLuint slots[] = {ShaderProgram::PositionSlot, ShaderProgram::UvSlot, ShaderProgram::ColorSlot,
                          ShaderProgram::OutlineColorSlot, ShaderProgram::GlyphParamsSlot};
  for (const GLuint slot : slots) glEnableVertexAttribArray(slot);
  int calls = 0;
  const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
  for (const UiDrawRun& run : mesh.runs) {
    if (run.indexCount == 0 || !run.texture) continue;
    // A count wins over both kinds. Its shader does not sample the texture, so a glyph counts with
    // its whole quad, transparent texels too.
    const ShaderProgram* program = count ? &counting_ : run.glyphs ? &glyphs_ : &pictures_;
    if (program != used) glUseProgram(program->id());
    used = program;
    glActiveTexture(GL_TEXTURE0);
    textures.Bind(run.texture);
    // Indices count from the run's first vertex: the attributes start there.
    const size_t base = run.firstVertex * sizeof(UiVertex);
    // With a buffer bound, GL reads these pointers as byte offsets. Starting the attributes at the
    // run's first vertex lets 16-bit indices serve a mesh of more than 65536 vertices, as long as
    // one run stays within that.
    auto at = [base](size_t offset) { return reinterpret_cast<const void*>(base + offset); };
    glVertexAttribPointer(ShaderProgram::PositionSlot, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, x)));
    glVertexAttribPointer(ShaderProgram::UvSlot, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, u)));
    glVertexAttribPointer(ShaderProgram::ColorSlot, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(UiVertex, color)));
    glVertexAttribPointer(ShaderProgram::OutlineColorSlot, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          at(offsetof(UiVertex, outlineColor)));
    // Three floats are read from edge onwards, so the fields that follow it must stay adjacent and
    // in the order the glyph shader reads them.
    glVertexAttribPointer(ShaderProgram::GlyphParamsSlot, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, edge)));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(run.firstIndex * sizeof(uint16_t)));
    ++calls;
  }
  for (const GLuint slot : {ShaderProgram::OutlineColorSlot, ShaderProgram::GlyphParamsSlot}) {
    glDisableVertexAttribArray(slot);  // the quad batch feeds only the first three
  }
  // Blending comes back on after an opaque draw, but the blend function stays as it was set above:
  // a later pass chooses its own.
  glEnable(GL_BLEND);
  return calls;
}

}  // namespace Engine
