#pragma once
// Draws the interface mesh over the frame in screen pixels: one call per run, pictures with their
// colour, glyphs as distance fields with an outline, at each element's depth (the caller sets the
// depth test).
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
  // Returns the draw calls made. Without blending for parts known to be opaque. With count, each
  // fragment adds the count instead of its colour.
  int Draw(const UiMesh& mesh, TextureCache& textures, int width, int height, bool blended,
           const float* count = nullptr);

 private:
  ShaderProgram pictures_;
  ShaderProgram glyphs_;
  ShaderProgram counting_;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
};

}  // namespace Engine
