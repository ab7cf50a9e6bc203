#pragma once

#include <memory>
#include <string>

#include "engine/render/gl/context.h"
#include "engine/render/gl/frame_finisher.h"

struct SDL_Window;

namespace kestrow {

/// The desktop window with its OpenGL ES 3.0 contexts: portrait, resizable and aware of dense screens. Frames
/// are drawn away from it, and finished and shown on a thread of their own, one frame behind.
class Window : public gl::Context {
 public:
  /// Throws FatalError when there is no display or no GL.
  explicit Window(const std::string& title);
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Hands what has happened to the engine: input, size, focus, and closing or a signal to end.
  void PumpEvents();
  bool IsVisible() const;
  /// Makes the next frame's target the one drawn into.
  void Bind();
  /// Hands the frame drawn over to be shown, and returns as soon as the one before it is on the screen.
  void Present();
  /// Returns once the last frame handed over is on the screen.
  void AwaitShown();

  bool MakeCurrent() override;
  void Release() override;
  gl::FrameFinisher* Finisher() override { return finisher_.get(); }

 private:
  /// The context that SDL made with the window, current with it on the finishing thread.
  class Surface : public gl::Context {
   public:
    Surface(SDL_Window* window, void* context) : window_(window), context_(context) {}
    bool MakeCurrent() override;
    void Release() override;
    void Show(glm::ivec2 size);

   private:
    SDL_Window* window_;
    void* context_;
  };

  void MeasureScreen();
  void OpenDrawingContext();
  void Close();

  SDL_Window* window_ = nullptr;
  void* windowContext_ = nullptr;
  std::unique_ptr<Surface> surface_;
  void* display_ = nullptr;
  void* context_ = nullptr;  ///< The one frames are drawn with, bound to no surface.
  std::unique_ptr<gl::FrameFinisher> finisher_;
};

}  // namespace kestrow
