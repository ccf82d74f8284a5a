/*
 * Collects quads as vertices on the CPU and sends them to GL in one indexed draw per run. Init
 * comes first, then SetState before the Adds it applies to, and a last Flush by the caller, since
 * quads still waiting are otherwise not drawn. SetState and Add call Flush themselves when the
 * state changes or the batch is full.
 */
#include "platform/backends/gles2/QuadBatch.h"

#include <algorithm>
#include <cstddef>

namespace Engine {

QuadBatch::~QuadBatch() {
  if (vertexBuffer_ != 0) glDeleteBuffers(1, &vertexBuffer_);
  if (indexBuffer_ != 0) glDeleteBuffers(1, &indexBuffer_);
}

// The index buffer is filled once, as its pattern is the same for any quads: quad 1 starts at
// vertex 4 and gives the triangles 4, 5, 6 and 4, 6, 7. The highest index is 8192 * 4 - 1 = 32767.
void QuadBatch::Init() {
  std::vector<uint16_t> indices;
  indices.reserve(MaxQuads * 6);
  for (size_t quad = 0; quad < MaxQuads; ++quad) {
    const auto first = static_cast<uint16_t>(quad * 4);
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<uint16_t>(first + corner));
  }
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(),
               GL_STATIC_DRAW);
  vertices_.reserve(MaxQuads * 4);
}

void QuadBatch::SetState(const BatchState& state) {
  if (state == state_) return;
  // Must come before the assignment: Flush draws with state_, and the waiting quads belong to the
  // old one.
  Flush();
  state_ = state;
}

void QuadBatch::Add(const Quad& quad, float depth, const std::array<Vec2, 4>& maskSt) {
  // Checked before adding, so a draw never needs more indices than Init made.
  if (vertices_.size() >= MaxQuads * 4) Flush();
  const float us[4] = {quad.u0, quad.u1, quad.u1, quad.u0};
  const float vs[4] = {quad.v0, quad.v0, quad.v1, quad.v1};
  for (size_t corner = 0; corner < 4; ++corner) {
    vertices_.push_back({quad.corners[corner].x, quad.corners[corner].y, depth, us[corner], vs[corner],
                         maskSt[corner].x, maskSt[corner].y, quad.color.r, quad.color.g, quad.color.b, quad.color.a});
  }
  ++quads;
}

void QuadBatch::Flush() {
  // Without a program the gathered quads are dropped, not kept for a later state.
  if (vertices_.empty() || !state_.program) {
    vertices_.clear();
    return;
  }
  const ShaderProgram& program = *state_.program;
  glUseProgram(program.id());
  glUniform4f(program.Uniform("uProjection"), state_.projection.scaleX, state_.projection.scaleY,
              state_.projection.offsetX, state_.projection.offsetY);
  glUniform1i(program.Uniform("uTexture"), 0);
  glUniform1f(program.Uniform("uAlphaOnly"), state_.alphaOnly ? 1.0f : 0.0f);
  glUniform1f(program.Uniform("uCutoff"), state_.alphaCutoff);
  glUniform4f(program.Uniform("uTint"), state_.tintAdd.x, state_.tintAdd.y, state_.tintAdd.z, state_.tintKeep);
  glUniform4fv(program.Uniform("uCount"), 1, state_.count.data());
  if (state_.maskTexture != 0) {
    glUniform1i(program.Uniform("uMask"), 1);
    glUniform4fv(program.Uniform("uMaskUv"), 1, state_.maskUv.data());
    glUniform1f(program.Uniform("uInside"), state_.maskInside);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, state_.maskTexture);
  }
  // Unit 0 is left active, so that TextureCache's binds do not land on the mask's unit. The
  // texture is bound again here because such a bind may have replaced it while quads were
  // gathered.
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, state_.texture);

  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(ShaderProgram::PositionSlot);
  glEnableVertexAttribArray(ShaderProgram::UvSlot);
  glEnableVertexAttribArray(ShaderProgram::ColorSlot);
  glEnableVertexAttribArray(ShaderProgram::MaskUvSlot);
  glVertexAttribPointer(ShaderProgram::PositionSlot, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, x)));
  glVertexAttribPointer(ShaderProgram::MaskUvSlot, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, s)));
  glVertexAttribPointer(ShaderProgram::UvSlot, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, u)));
  // Normalised: a colour byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(ShaderProgram::ColorSlot, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, r)));
  // Four vertices make six indices: 3 quads are 12 vertices and 18 indices.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
  // The interface's mesh has no mask coordinates to feed this slot.
  glDisableVertexAttribArray(ShaderProgram::MaskUvSlot);
  ++drawCalls;
  vertices_.clear();
}

}  // namespace Engine
