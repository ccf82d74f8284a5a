/*
 * Turns a pair of shader sources into a linked GL program. Build compiles both, fixes the
 * attribute slots, links, and takes over the new program only once everything has succeeded; each
 * failure is logged with GL's own message.
 */
#include "platform/backends/gles2/ShaderProgram.h"

#include <vector>

#include "platform/core/Log.h"

namespace Engine {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // The length GL reports includes the closing zero and is 0 when there is no log; one zeroed byte
  // at least keeps the text terminated.
  std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
  if (isProgram) {
    glGetProgramInfoLog(object, static_cast<GLsizei>(text.size()), nullptr, text.data());
  } else {
    glGetShaderInfoLog(object, static_cast<GLsizei>(text.size()), nullptr, text.data());
  }
  return text.data();
}

GLuint Compile(const std::string& name, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  Log::Error("Shader '{0}' ({1}) does not compile: {2}", name, kind == GL_VERTEX_SHADER ? "vertex" : "fragment",
             InfoLog(shader, false));
  glDeleteShader(shader);
  return 0;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
  if (id_ != 0) glDeleteProgram(id_);
}

bool ShaderProgram::Build(const std::string& name, const char* vertexSource, const char* fragmentSource) {
  const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
  const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  // Both stages are compiled before this test, so one call reports the errors of both. Whichever
  // did compile is freed here.
  if (vertex == 0 || fragment == 0) {
    if (vertex != 0) glDeleteShader(vertex);
    if (fragment != 0) glDeleteShader(fragment);
    return false;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  // Slots take effect at the next link, so they are set before it. A name the shader does not use
  // is ignored, which lets different shaders share this list.
  glBindAttribLocation(program, PositionSlot, "aPosition");
  glBindAttribLocation(program, UvSlot, "aUv");
  glBindAttribLocation(program, ColorSlot, "aColor");
  glBindAttribLocation(program, OutlineColorSlot, "aOutlineColor");
  glBindAttribLocation(program, GlyphParamsSlot, "aGlyph");
  glBindAttribLocation(program, MaskUvSlot, "aMaskSt");
  glLinkProgram(program);
  // Still attached, the shaders are only marked here; GL frees them with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    Log::Error("Shader '{0}' does not link: {1}", name, InfoLog(program, true));
    glDeleteProgram(program);
    return false;
  }
  // The old program goes only now, so a failed rebuild leaves it usable.
  if (id_ != 0) glDeleteProgram(id_);
  id_ = program;
  return true;
}

}  // namespace Engine
