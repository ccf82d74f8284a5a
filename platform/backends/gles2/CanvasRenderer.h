#pragma once
// Draws the interface mesh over the frame in screen pixels: one call per run, each run sampling the
// interface atlas for pictures and the glyph atlas for distance-field text with its outline.
#include <GLES2/gl2.h>

#include "platform/backends/gles2/ShaderProgram.h"
#include "platform/backends/gles2/TextureCache.h"
#include "platform/render/ui/UiMesh.h"

namespace Engine {

class CanvasRenderer {
 public:
  CanvasRenderer() = default;
  CanvasRenderer(const CanvasRenderer&) = delete;
  CanvasRenderer& operator=(const CanvasRenderer&) = delete;
  ~CanvasRenderer();

  // Logs and returns false when the shader does not build.
  bool Init();
  // Returns the draw calls made.
  int Draw(const UiMesh& mesh, TextureCache& textures, int width, int height);

 private:
  ShaderProgram shader_;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  std::shared_ptr<Texture2D> blank_;  // stands in for a texture a run does not sample
};

}  // namespace Engine
