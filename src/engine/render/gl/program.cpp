/*
 * Builds a pair of shaders into a GL program and passes uniforms to it. Use links whenever the
 * program has no name in the present context, so the sources are kept for a fresh link in the next
 * one. Set finds a uniform through a cache that Link empties, and writes to whatever program is
 * current, so Use has to come first.
 */
#include "engine/render/gl/program.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/base/fatal_error.h"
#include "engine/frame/frame_diary.h"

namespace kestrow::gl {
namespace {

void Attach(GLuint program, GLenum stage, const std::string& source) {
  const char* pieces[] = {"#version 300 es\nprecision highp float;\n", source.c_str()};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 2, pieces, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // GL only marks an attached shader for deletion, so its status and log can still be read below,
  // and it goes once the program does.
  glDeleteShader(shader);

  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  char log[1024] = "";
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  throw FatalError(fmt::format("a shader does not compile: {}", log));
}

}  // namespace

void Program::Use() {
  if (!program_.Exists()) Link();
  glUseProgram(program_.Name());
}

void Program::Link() {
  const DiaryTimer timer([] { return std::string("program linked"); });
  // Locations belong to one linked program, and those from an earlier context may not fit this
  // one.
  locations_.clear();
  const GLuint program = program_.Name();
  Attach(program, GL_VERTEX_SHADER, vertexSource_);
  Attach(program, GL_FRAGMENT_SHADER, fragmentSource_);
  glLinkProgram(program);

  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return;
  char log[1024] = "";
  glGetProgramInfoLog(program, sizeof log, nullptr, log);
  throw FatalError(fmt::format("shaders do not link: {}", log));
}

int Program::Location(std::string_view name) {
  for (const auto& [known, location] : locations_) {
    if (known == name) return location;
  }
  // A name that GL does not find keeps -1, which the glUniform calls ignore, so it too is looked
  // up only once per link.
  auto& [added, location] = locations_.emplace_back(name, -1);
  return location = glGetUniformLocation(program_.Name(), added.c_str());
}

void Program::Set(std::string_view name, int value) { glUniform1i(Location(name), value); }
void Program::Set(std::string_view name, glm::ivec2 value) { glUniform2iv(Location(name), 1, &value.x); }
void Program::Set(std::string_view name, float value) { glUniform1f(Location(name), value); }
void Program::Set(std::string_view name, Vec2 value) { glUniform2fv(Location(name), 1, &value.x); }
void Program::Set(std::string_view name, Vec3 value) { glUniform3fv(Location(name), 1, &value.x); }
void Program::Set(std::string_view name, Vec4 value) { glUniform4fv(Location(name), 1, &value.x); }
void Program::Set(std::string_view name, const glm::mat3& value) {
  glUniformMatrix3fv(Location(name), 1, GL_FALSE, &value[0].x);
}
void Program::Set(std::string_view name, const Mat4& value) {
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

}  // namespace kestrow::gl
