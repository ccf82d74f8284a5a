#pragma once
// A linked vertex and fragment shader pair with the attribute slots the quad batch and the
// interface mesh feed.
#include <GLES2/gl2.h>

#include <string>

namespace Engine {

class ShaderProgram {
 public:
  static constexpr GLuint PositionSlot = 0;
  static constexpr GLuint UvSlot = 1;
  static constexpr GLuint ColorSlot = 2;
  static constexpr GLuint OutlineColorSlot = 3;
  static constexpr GLuint GlyphParamsSlot = 4;
  static constexpr GLuint MaskUvSlot = 5;

  ShaderProgram() = default;
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;
  ~ShaderProgram();

  // Logs the compiler's or linker's complaint and returns false when the sources do not build.
  bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource);
  GLuint id() const { return id_; }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

}  // namespace Engine
