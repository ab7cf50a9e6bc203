#pragma once

#include <optional>

#include "engine/render/bitmap.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/frame_finisher.h"

namespace kestrow {

/// An OpenGL ES 3.0 context that needs no display, current on this thread while it lives but when lent. One
/// at a time. Its frames are finished on a thread of their own, as the window's are.
class OffscreenContext : public gl::Context {
 public:
  /// Leaves a frame of that many pixels bound. A machine without GL is a FatalError.
  OffscreenContext(int width, int height);
  ~OffscreenContext() override;
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  /// Binds the frame to draw into next, at a new size if need be.
  void Resize(int width, int height);
  /// Waits until everything asked for has been drawn.
  void Finish();
  /// Hands the frame drawn over to be finished and waits only for the one before, as the window does, so that
  /// one frame is finished while the next is placed.
  void FinishTheFrameBefore();
  /// What has been drawn, opaque as a window would show it. The frame read is the one drawn into next.
  Bitmap Capture();

  bool MakeCurrent() override;
  void Release() override;
  gl::FrameFinisher* Finisher() override { return finisher_ ? &*finisher_ : nullptr; }

 private:
  /// A second context that shares the first one's objects, for the thread that finishes frames.
  class Sharing : public gl::Context {
   public:
    Sharing(void* display, void* context) : display_(display), context_(context) {}
    bool MakeCurrent() override;
    void Release() override;

   private:
    void* display_;
    void* context_;
  };

  void* display_ = nullptr;
  void* context_ = nullptr;
  void* sharingContext_ = nullptr;
  std::optional<Sharing> sharing_;
  std::optional<gl::FrameFinisher> finisher_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace kestrow
