#include "engine/render/offscreen_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/base/fatal_error.h"

namespace kestrow {
namespace {

void Require(bool done, const char* step) {
  if (!done)
    throw FatalError(fmt::format("no OpenGL ES 3.0 off screen: {} failed ({:#x})", step, eglGetError()));
}

}  // namespace

OffscreenContext::OffscreenContext(int width, int height) {
  display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  Require(display_ && eglInitialize(display_, nullptr, nullptr), "opening EGL");
  const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  eglBindAPI(EGL_OPENGL_ES_API);
  context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
  Require(context_ && MakeCurrent(), "making a context");
  Resize(width, height);
}

// The display stays open: closing it unloads the driver, whose own statics then read as leaks.
OffscreenContext::~OffscreenContext() {
  Finish();
  gl::ForgetObjects();
  Release();
  eglDestroyContext(display_, context_);
}

bool OffscreenContext::MakeCurrent() {
  return eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) == EGL_TRUE;
}

void OffscreenContext::Release() { eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT); }

void OffscreenContext::Resize(int width, int height) {
  width_ = width;
  height_ = height;
  Drawing().Bind(width, height, 0, &depth_);
}

void OffscreenContext::Finish() { glFinish(); }

// The window's thread that shows frames copies and swaps only while the game's thread waits for it, since
// software GL's two contexts take turns in the driver, and its swap waits for all that was sent before it: so
// each frame handed over is filled before the game's thread goes on. The copy of the frame just drawn, asked
// for here, waits for the same.
void OffscreenContext::ShowAsTheWindowDoes() {
  shown_.Bind(width_, height_, 0, &depth_);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Drawing().Framebuffer());
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  gl::Fence().Wait();
  drawing_ = 1 - drawing_;
  Drawing().Bind(width_, height_, 0, &depth_);
}

Bitmap OffscreenContext::Capture() {
  Drawing().Bind(width_, height_, 0, &depth_);
  Bitmap picture = gl::ReadPixels(width_, height_);
  for (Pixel& pixel : picture.Pixels()) pixel.a = 255;
  return picture;
}

}  // namespace kestrow
