/*
 * Gives each object a GL name on demand and stamps it with the number of the present context, so
 * that raising that number makes every earlier name stale at once, without a call to GL.
 */
#include "engine/render/gl/object.h"

#include <GLES3/gl3.h>

namespace kestrow::gl {
namespace {

// Starts at 1 because 0 in an object means that it has no name.
int presentContext = 1;

GLuint Make(Kind kind) {
  GLuint name = 0;
  switch (kind) {
    case Kind::Texture: glGenTextures(1, &name); break;
    case Kind::Buffer: glGenBuffers(1, &name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
    case Kind::Program: name = glCreateProgram(); break;
  }
  return name;
}

void Delete(Kind kind, GLuint name) {
  switch (kind) {
    case Kind::Texture: return glDeleteTextures(1, &name);
    case Kind::Buffer: return glDeleteBuffers(1, &name);
    case Kind::VertexArray: return glDeleteVertexArrays(1, &name);
    case Kind::Framebuffer: return glDeleteFramebuffers(1, &name);
    case Kind::Renderbuffer: return glDeleteRenderbuffers(1, &name);
    case Kind::Program: return glDeleteProgram(name);
  }
}

}  // namespace

bool Object::Exists() const { return context_ == presentContext; }

unsigned Object::Name() {
  if (!Exists()) {
    name_ = Make(kind_);
    context_ = presentContext;
  }
  return name_;
}

void Object::Reset() {
  // A stale name is dropped but not deleted, since the next context may have given the same number
  // to another object.
  if (Exists()) Delete(kind_, name_);
  context_ = 0;
}

void ForgetObjects() { ++presentContext; }

}  // namespace kestrow::gl
