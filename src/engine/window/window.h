#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/math/vector.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/target.h"

struct SDL_Window;

namespace kestrow {

class Presenter;

/// The desktop window with its OpenGL ES 3.0 contexts, SDL's and one to draw with: portrait, resizable and
/// aware of dense screens. Frames are drawn away from it and shown by a `Presenter` as soon as they are
/// filled: an X window's pixels are put into it, and other windows' frames are swapped in with SDL's context.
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
  /// Hands the frame drawn over to be shown, and returns as soon as the one before it is out of its colours.
  void Present();
  /// Returns once the last frame handed over is on the screen.
  void AwaitShown();
  /// Sleeps that long between frames, while the last one handed over is shown.
  void Sleep(double seconds);

  bool MakeCurrent() override;
  void Release() override;

 private:
  void MeasureScreen();
  void OpenDrawingContext();
  /// Chooses how frames reach the window, and says which in the log.
  void OpenPresenter();
  void Close();

  SDL_Window* window_ = nullptr;
  /// SDL's, an EGL context: current on the `SwapPresenter`'s thread where that shows frames, else nowhere.
  void* windowContext_ = nullptr;
  void* display_ = nullptr;
  void* context_ = nullptr;  ///< The one frames are drawn with, bound to no surface.
  std::unique_ptr<Presenter> presenter_;
  /// One is drawn into while the other is shown. Each frame's drawing writes every depth that it tests
  /// before testing it, so the two share one depth buffer.
  std::array<gl::Target, 2> frames_;
  gl::Object depth_{gl::Kind::Renderbuffer};
  int drawing_ = 0;
  glm::ivec2 drawn_{0};  ///< The size of the frame being drawn, in pixels.
};

}  // namespace kestrow
