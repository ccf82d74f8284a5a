#pragma once
// Gathers textured, coloured quads and draws each run of quads that share a state in one call.
// Each quad has a depth; a quad drawn through a mask also has the mask's (s, t) at its corners.
#include <GLES2/gl2.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/backends/gles2/ShaderProgram.h"
#include "platform/core/Math.h"
#include "platform/render/Quad.h"

namespace Engine {

// Maps world (or screen) x, y to clip space: clip = position * scale + offset.
struct Projection {
  float scaleX = 1, scaleY = 1, offsetX = 0, offsetY = 0;
  friend bool operator==(const Projection&, const Projection&) = default;
};

struct BatchState {
  const ShaderProgram* program = nullptr;
  GLuint texture = 0;
  bool alphaOnly = false;  // the texture holds only alpha: colour comes from the vertices
  float alphaCutoff = 0;   // mask pass: texels at or below it are left out
  Projection projection;
  // Full-screen shades of the interface folded into the colour: rgb * keep + add.
  float tintKeep = 1;
  Vec3 tintAdd;
  // What each fragment adds when fragments are being counted.
  std::array<float, 4> count{};
  // One pass through a mask: its texture, where its shape lies in it (u0, v0, width, height in
  // texture coordinates) and whether the quads show inside (1) or outside (0) it.
  GLuint maskTexture = 0;
  std::array<float, 4> maskUv{};
  float maskInside = 1;
  friend bool operator==(const BatchState&, const BatchState&) = default;
};

class QuadBatch {
 public:
  QuadBatch() = default;
  QuadBatch(const QuadBatch&) = delete;
  QuadBatch& operator=(const QuadBatch&) = delete;
  ~QuadBatch();

  void Init();
  // Quads added after this use the state; a different state draws what was gathered first.
  void SetState(const BatchState& state);
  // depth: clip-space z, 0 to 1 for the scene (nearer for less).
  void Add(const Quad& quad, float depth = 0, const std::array<Vec2, 4>& maskSt = {});
  void Flush();

  int drawCalls = 0;  // since the caller last reset it
  int quads = 0;

 private:
  struct Vertex {
    float x, y, z, u, v, s, t;
    uint8_t r, g, b, a;
  };
  static constexpr size_t MaxQuads = 8192;  // keeps indices within 16 bits

  BatchState state_;
  std::vector<Vertex> vertices_;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
};

}  // namespace Engine
