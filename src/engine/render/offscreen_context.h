#pragma once

#include <optional>
#include <vector>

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
  /// Hands the frame drawn over as the window does: reads back the one before it, once it is filled, and
  /// binds that one's target for the next frame, since the window draws into two in turns.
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
  std::optional<gl::Fence> handedOver_;       ///< After the frame handed over last, not yet read back.
  glm::ivec2 handedOverSize_{0};              ///< What that frame was drawn at: a resize may come between.
  std::vector<Pixel> read_;                   ///< The frame read back last, as the window's would be.
  gl::Object depth_{gl::Kind::Renderbuffer};  ///< Both targets', as the window's frames share one.
  int width_ = 0;
  int height_ = 0;
};

}  // namespace kestrow
