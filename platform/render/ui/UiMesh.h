#pragma once
// The interface of a frame as triangles in screen pixels (origin bottom-left), cut into runs that
// each draw in one call: a run samples one texture, as pictures or as distance-field glyphs.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Texture2D.h"

namespace Engine {

struct UiVertex {
  float x = 0, y = 0;
  // Clip-space depth, nearer for elements in front (-1 to 0); the scene lies at 0.
  float z = 0;
  float u = 0, v = 0;
  Color32 color;
  // Glyphs: the outline's colour. Pictures: a colour added to the picture's (shades folded in).
  Color32 outlineColor;
  // Glyphs only: the distance value of the edge, the width of the anti-aliasing ramp and of the
  // outline, in distance units (0 to 1).
  float edge = 0, softness = 0, outline = 0;
};

struct UiDrawRun {
  std::shared_ptr<Texture2D> texture;
  bool glyphs = false;
  size_t firstVertex = 0, vertexCount = 0;
  size_t firstIndex = 0, indexCount = 0;  // indices count from the run's first vertex
};

class UiMesh {
 public:
  static constexpr size_t MaxRunVertices = 65535;  // 16-bit indices

  void Clear();
  // Makes room for vertexCount vertices drawn with the texture, in the last run when it draws the
  // same way; returns the index of the first of them relative to its run.
  uint16_t Begin(const std::shared_ptr<Texture2D>& texture, bool glyphs, size_t vertexCount);
  void Add(const UiVertex& vertex) { vertices.push_back(vertex); }
  // A triangle of vertices counted from the run's first vertex.
  void Triangle(uint16_t a, uint16_t b, uint16_t c);
  // Two triangles over four corners given counter-clockwise.
  void Quad(uint16_t first);

  // What follows goes into a run of its own (one element's piece).
  void StartPiece();
  // Copies a run of another mesh to the end of this one.
  void Append(const UiMesh& from, const UiDrawRun& run);

  std::vector<UiVertex> vertices;
  std::vector<uint16_t> indices;
  std::vector<UiDrawRun> runs;
};

}  // namespace Engine
