#pragma once
// The interface of a frame as triangles in screen pixels (origin bottom-left), in drawing order,
// cut into runs that each draw in one call. Every vertex samples either the picture texture or the
// glyph atlas, so pictures and text interleave within a run.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Texture2D.h"

namespace Engine {

struct UiVertex {
  float x = 0, y = 0, u = 0, v = 0;
  Color32 color;
  Color32 outlineColor;
  // Glyphs: the distance value of the edge, the width of the anti-aliasing ramp and of the outline,
  // in distance units (0 to 1); glyph 1 for glyphs, 0 for pictures.
  float edge = 0, softness = 0, outline = 0, glyph = 0;
};

struct UiDrawRun {
  std::shared_ptr<Texture2D> pictures;  // may be unset when the run holds only text
  std::shared_ptr<Texture2D> glyphs;    // may be unset when the run holds only pictures
  size_t firstVertex = 0, vertexCount = 0;
  size_t firstIndex = 0, indexCount = 0;  // indices count from the run's first vertex
};

class UiMesh {
 public:
  static constexpr size_t MaxRunVertices = 65535;  // 16-bit indices

  void Clear();
  // Starts a batch of vertexCount vertices drawn with these textures (either may be null: any will
  // do); returns the index of its first vertex relative to the run.
  uint16_t Begin(const std::shared_ptr<Texture2D>& pictures, const std::shared_ptr<Texture2D>& glyphs,
                 size_t vertexCount);
  void Add(const UiVertex& vertex) { vertices.push_back(vertex); }
  // A triangle of vertices counted from the run's first vertex.
  void Triangle(uint16_t a, uint16_t b, uint16_t c);
  // Two triangles over four corners given counter-clockwise.
  void Quad(uint16_t first);

  std::vector<UiVertex> vertices;
  std::vector<uint16_t> indices;
  std::vector<UiDrawRun> runs;
};

}  // namespace Engine
