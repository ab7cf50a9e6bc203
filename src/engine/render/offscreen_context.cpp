#include "engine/render/offscreen_context.h"

#include <utility>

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
  handedOver_.reset();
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

// The window's game thread reads each frame back once it is filled, at the latest when it hands over the
// next, and another thread puts it into the window. A frame that the window reads while it sleeps is read
// here when the next is handed over: the time is the same, since the bench never sleeps.
void OffscreenContext::ShowAsTheWindowDoes() {
  const std::optional<gl::Fence> before = std::exchange(handedOver_, std::nullopt);
  const glm::ivec2 beforeSize = std::exchange(handedOverSize_, {width_, height_});
  handedOver_.emplace();
  drawing_ = 1 - drawing_;
  if (before) {
    before->Wait();
    gl::ReadFramebuffer(Drawing().Framebuffer(), beforeSize.x, beforeSize.y, read_);
  }
  Drawing().Bind(width_, height_, 0, &depth_);
}

Bitmap OffscreenContext::Capture() {
  Drawing().Bind(width_, height_, 0, &depth_);
  Bitmap picture = gl::ReadPixels(width_, height_);
  for (Pixel& pixel : picture.Pixels()) pixel.a = 255;
  return picture;
}

}  // namespace kestrow
