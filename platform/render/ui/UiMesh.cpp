/*
 * Gathers vertices and indices and cuts them into runs. Begin counts the vertices into a run at
 * once, so the caller must follow it with exactly that many Add calls before the next Begin, which
 * takes a new run's firstVertex from the real size of the list. Triangle and Quad then extend the
 * last run.
 */
#include "platform/render/ui/UiMesh.h"

#include <cstddef>

namespace Engine {

void UiMesh::Clear() {
  vertices.clear();
  indices.clear();
  runs.clear();
}

uint16_t UiMesh::Begin(const std::shared_ptr<Texture2D>& texture, bool glyphs, size_t vertexCount) {
  // An empty last run accepts any texture, which is how a run opened by StartPiece gets its own. A
  // quad after 65533 vertices would make 65537, so it starts a new run.
  const bool open = !runs.empty() && (runs.back().vertexCount == 0 ||
                                      (runs.back().texture == texture && runs.back().glyphs == glyphs &&
                                       runs.back().vertexCount + vertexCount <= MaxRunVertices));
  if (!open) StartPiece();
  UiDrawRun& run = runs.back();
  if (run.vertexCount == 0) {
    run.texture = texture;
    run.glyphs = glyphs;
    run.firstVertex = vertices.size();
    run.firstIndex = indices.size();
  }
  const auto first = static_cast<uint16_t>(run.vertexCount);
  run.vertexCount += vertexCount;
  return first;
}

void UiMesh::Triangle(uint16_t a, uint16_t b, uint16_t c) {
  indices.push_back(a);
  indices.push_back(b);
  indices.push_back(c);
  runs.back().indexCount += 3;
}

void UiMesh::Quad(uint16_t first) {
  Triangle(first, static_cast<uint16_t>(first + 1), static_cast<uint16_t>(first + 2));
  Triangle(first, static_cast<uint16_t>(first + 2), static_cast<uint16_t>(first + 3));
}

void UiMesh::StartPiece() {
  if (runs.empty() || runs.back().vertexCount > 0) runs.push_back({});
}

void UiMesh::Append(const UiMesh& from, const UiDrawRun& run) {
  const uint16_t first = Begin(run.texture, run.glyphs, run.vertexCount);
  vertices.insert(vertices.end(), from.vertices.begin() + static_cast<std::ptrdiff_t>(run.firstVertex),
                  from.vertices.begin() + static_cast<std::ptrdiff_t>(run.firstVertex + run.vertexCount));
  for (size_t i = run.firstIndex; i < run.firstIndex + run.indexCount; ++i) {
    // Indices are relative to their run: behind 8 vertices already there, 0, 1, 2 become 8, 9, 10.
    indices.push_back(static_cast<uint16_t>(from.indices[i] + first));
  }
  runs.back().indexCount += run.indexCount;
}

}  // namespace Engine
