#include "platform/render/ui/UiMesh.h"

namespace Engine {

void UiMesh::Clear() {
  vertices.clear();
  indices.clear();
  runs.clear();
}

uint16_t UiMesh::Begin(const std::shared_ptr<Texture2D>& pictures, const std::shared_ptr<Texture2D>& glyphs,
                       size_t vertexCount) {
  auto compatible = [](const std::shared_ptr<Texture2D>& held, const std::shared_ptr<Texture2D>& wanted) {
    return !held || !wanted || held == wanted;
  };
  if (runs.empty() || !compatible(runs.back().pictures, pictures) || !compatible(runs.back().glyphs, glyphs) ||
      runs.back().vertexCount + vertexCount > MaxRunVertices) {
    UiDrawRun run;
    run.firstVertex = vertices.size();
    run.firstIndex = indices.size();
    runs.push_back(run);
  }
  UiDrawRun& run = runs.back();
  if (pictures) run.pictures = pictures;
  if (glyphs) run.glyphs = glyphs;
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

}  // namespace Engine
