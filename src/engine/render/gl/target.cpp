#include "engine/render/gl/target.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/base/fatal_error.h"
#include "engine/render/gl/state.h"

namespace kestrow::gl {
namespace {

constexpr GLuint kWindowFramebuffer = 0;

void CopyColors(GLuint from, GLuint to, int width, int height) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

void Target::Bind(int width, int height, int samples) {
  const bool fits = framebuffer_.Exists() && width == width_ && height == height_ && samples == samples_;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
  glViewport(0, 0, width, height);
  if (fits) return;

  const auto attach = [&](Object& buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
  };
  attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw FatalError(fmt::format("OpenGL ES cannot draw into {} x {} pixels", width, height));
  }
  width_ = width;
  height_ = height;
  samples_ = samples;
}

void Target::DrawSmoothly(int width, int height, const std::function<void()>& draw) {
  const TargetScope outer;
  Bind(width, height, 4);
  draw();
  Apply({});
  const GLuint destination = outer.Framebuffer();
  Target& source = destination == kWindowFramebuffer ? Resolve() : *this;
  CopyColors(source.framebuffer_.Name(), destination, width, height);
}

Target& Target::Resolve() {
  if (!resolved_) resolved_ = std::make_unique<Target>();
  resolved_->Bind(width_, height_);
  CopyColors(framebuffer_.Name(), resolved_->framebuffer_.Name(), width_, height_);
  return *resolved_;
}

Bitmap ReadPixels(int width, int height) {
  Bitmap picture(width, height);
  const auto row = [&](int y) { return picture.Pixels().begin() + y * width; };
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
  for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
  return picture;
}

}  // namespace kestrow::gl
