#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/state.h"
#include "engine/render/gl/target.h"

namespace kestrow {

/// An OpenGL ES 3.0 context that needs no display, current on this thread while it lives but when lent. One
/// at a time.
class OffscreenContext : public gl::Context {
 public:
  /// Leaves a target of that many pixels bound. A machine without GL is a FatalError.
  OffscreenContext(int width, int height);
  ~OffscreenContext() override;
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  /// Binds the target again, at a new size if need be.
  void Resize(int width, int height);
  /// Waits until everything asked for has been drawn.
  void Finish();
  /// Copies the frame drawn, as the window copies each into itself, waits until it is filled and copied, as
  /// the window's game thread does, and binds the other target for the next frame, as the window does with
  /// its two.
  void ShowAsTheWindowDoes();
  /// What has been drawn since the last frame was handed over, opaque as a window would show it.
  Bitmap Capture();

  bool MakeCurrent() override;
  void Release() override;

 private:
  void* display_ = nullptr;
  void* context_ = nullptr;
  gl::Target& Drawing() { return frames_[drawing_]; }

  gl::Target frames_[2];  ///< Drawn into in turns, as the window's frames are.
  int drawing_ = 0;
  gl::Target shown_;                          ///< Where each frame is copied, as into the window.
  gl::Object depth_{gl::Kind::Renderbuffer};  ///< All three targets', as the window's frames share one.
  int width_ = 0;
  int height_ = 0;
};

}  // namespace kestrow
