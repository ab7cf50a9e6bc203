#include "engine/render/gl/target.h"

#include <algorithm>
#include <utility>

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/base/fatal_error.h"
#include "engine/frame/frame_diary.h"
#include "engine/render/gl/edge_filter.h"
#include "engine/render/gl/state.h"

namespace kestrow::gl {
namespace {

void CopyColors(GLuint from, GLuint to, int width, int height) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

void Target::Bind(int width, int height, int samples, Object* depth) {
  Object& depthBuffer = depth ? *depth : depth_;
  const bool fits = framebuffer_.Exists() && width == width_ && height == height_ && samples == samples_ &&
                    !filtered_ && depthBuffer.Exists() && depthBuffer.Name() == depthAttached_;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
  glViewport(0, 0, width, height);
  if (fits) return;

  const auto attach = [&](Object& buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
  };
  attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(depthBuffer, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  if (depth) depth_.Reset();
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw FatalError(fmt::format("OpenGL ES cannot draw into {} x {} pixels", width, height));
  }
  width_ = width;
  height_ = height;
  samples_ = samples;
  filtered_ = false;
  depthAttached_ = depthBuffer.Name();
}

void Target::BindPicture(int width, int height, bool depth, unsigned borrowedDepth) {
  const bool fits = framebuffer_.Exists() && width == width_ && height == height_ && filtered_;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
  glViewport(0, 0, width, height);
  if (!fits) {
    // Storage of a fixed size cannot be resized, so a new size takes a new texture.
    picture_.Reset();
    depth_.Reset();
    glBindTexture(GL_TEXTURE_2D, picture_.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
      glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
      glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_.Name(), 0);
    width_ = width;
    height_ = height;
    samples_ = 0;
    filtered_ = true;
  }
  unsigned wanted = depth ? borrowedDepth : 0;
  if (!depth || borrowedDepth) {
    depth_.Reset();
  } else {
    if (!depth_.Exists()) {
      glBindRenderbuffer(GL_RENDERBUFFER, depth_.Name());
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    }
    wanted = depth_.Name();
  }
  if (fits && wanted == depthAttached_) return;
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, wanted);
  depthAttached_ = wanted;
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw FatalError(fmt::format("OpenGL ES cannot draw into {} x {} pixels", width, height));
  }
}

unsigned BoundDepth(int width, int height) {
  GLint framebuffer = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
  if (framebuffer == 0) return 0;  // The window's own, whose depth is no renderbuffer.
  GLint type = GL_NONE;
  glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT,
                                        GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
  if (type != GL_RENDERBUFFER) return 0;
  GLint name = 0;
  glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT,
                                        GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &name);
  GLint size[3] = {};
  glBindRenderbuffer(GL_RENDERBUFFER, name);
  glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &size[0]);
  glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_HEIGHT, &size[1]);
  glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_SAMPLES, &size[2]);
  return size[0] == width && size[1] == height && size[2] == 0 ? static_cast<unsigned>(name) : 0;
}

void Target::DrawSmoothly(int width, int height, const std::function<void()>& draw) {
  const TargetScope outer;
  Bind(width, height, 4);
  draw();
  Apply({});
  CopyColors(framebuffer_.Name(), outer.Framebuffer(), width, height);
}

// Software GL places triangles on this thread and fills them on others, and the filter cannot begin until
// the world is filled. Drawn after the filter, the overlay's pixels were filled last, while nothing else
// was left to do. Drawn first, they are filled while this thread places the world, and the filter's passes,
// which write every pixel anyway, lay the picture beneath them without a pass of their own.
void Target::DrawFiltered(int width, int height, const std::function<void()>& draw,
                          const std::function<HiddenParts()>& overlay) {
  const TargetScope outer;
  // The world's depth is used up before the filter writes the frame's, every depth that it tests.
  const unsigned frameDepth = BoundDepth(width, height);
  GLint alphaBits = 0;
  glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
  if (alphaBits == 0) throw FatalError("a frame to be smoothed by filtering needs colours with alpha");
  glViewport(0, 0, width, height);
  ClearColor({0, 0, 0, 0});
  const HiddenParts hidden = overlay();
  const int first = std::clamp(hidden.bottom, 0, height);
  const int end = std::max(first, height - std::clamp(hidden.top, 0, height));
  // The filter reads no further than its reach from a pixel that shows, so deep enough inside a hidden box
  // nothing of the world is read: it is neither drawn there nor filtered.
  std::vector<PixelBox> unread;
  for (const PixelBox& box : hidden.boxes) {
    const PixelBox inside = box.Shrunk(kSmoothingReach + 1);
    if (!inside.IsEmpty() && inside.max.y > first && inside.min.y < end) unread.push_back(inside);
  }
  BindPicture(width, height, true, frameDepth);
  if (first > 0 || end < height || !unread.empty()) {
    const RowCut cut(first - kSmoothingReach, end + kSmoothingReach, unread);
    draw();
  } else {
    draw();  // Scissoring would only cost each pass a query.
  }
  glBindFramebuffer(GL_FRAMEBUFFER, outer.Framebuffer());
  glViewport(0, 0, width, height);
  // Most of it is the wait for the world to be filled, which the filter reads.
  const DiaryTimer timer([] { return std::string("edge filter"); });
  DrawWithSmoothEdges(picture_.Name(), width, height, first, end, unread);
}

void ReadRows(int width, int first, int count, Pixel* rows) {
  glReadPixels(0, first, width, count, GL_RGBA, GL_UNSIGNED_BYTE, rows);
}

void ReadFramebuffer(unsigned framebuffer, int width, int height, std::vector<Pixel>& rows) {
  rows.resize(static_cast<std::size_t>(width) * height);
  GLint bound = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &bound);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  ReadRows(width, 0, height, rows.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(bound));
}

Bitmap ReadPixels(int width, int height) {
  Bitmap picture(width, height);
  const auto row = [&](int y) { return picture.Pixels().begin() + y * width; };
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
  for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
  return picture;
}

}  // namespace kestrow::gl
